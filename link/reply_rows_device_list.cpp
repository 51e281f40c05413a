#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/owd_list_lines.h"
#include "link/regional.h"
#include "link/reply_line.h"
#include "link/reply_rows.h"
#include "link/reply_rules.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/project_expert_restore_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/windows.h"

namespace {

// A list that the controller fills keeps at most this many rows, oldest removed first: a controller that keeps
// reporting errors, or a peer that floods the link, must not grow it without end. The device lists hold 30.
constexpr int ListMaxRows = 500;

QListWidgetItem *AppendRow(QListWidget *list, const QString &text, quint32 colour)
{
    if (list->count() >= ListMaxRows)
        delete list->takeItem(0);
    // The rows' font is made once: styling a font for every row cost as much as the rest of the row.
    static const QFont font = StyledFont(QFont(), QStringLiteral("Arial"), 12, QStringLiteral("None"));
    // Styled before it joins the list, so that the list hears of it once.
    auto *item = new QListWidgetItem(text);
    item->setFont(font);
    item->setForeground(QColor::fromRgba(colour));
    list->addItem(item);
    return item;
}

// The current date and time as the lists show them, with the given separator between them.
QString Now(const QString &separator)
{
    const QDateTime now = QDateTime::currentDateTime();
    return Regional::ShortDate(now.date()) + separator + Regional::LongTime(now.time());
}

} // namespace

void DeviceCountRow(const ReplyLine &line)
{
    if (line.contains(u"_COUNT|"))
        Form1->TabItem4->Text63->setText(ReplyValue(line, 1));
}

// While a move or an article change waits for its reload, or the restore has passed its early steps, the
// controller's list is stale and its rows are ignored.
void DeviceListRow(const ReplyLine &line)
{
    if (!line.contains(u"LST|") || line.contains(u"DLST|") || line.contains(u"FLST|"))
        return;
    if (Form1->OwdListReloadDelay != 0 || Form1->OwdRestoreState > 10)
        return;
    Form1->OwdListLoaded = 1;
    OwdDevicesPage *devices = Form1->TabItem4;
    QListWidget *mirror = Form1->RESTORE->ListBox5;
    if (line.contains(u"_OWD1|")) {
        devices->ListBox1->clear();
        mirror->clear();
        devices->TabItem20->Text65->setText(QStringLiteral("---"));
        devices->TabItem20->ComboEdit14->clearEditText();
    }
    const QString row = OwdListLine(line);
    AppendRow(devices->ListBox1, row, Colours::Black);
    AppendRow(mirror, row, Colours::Black);
}

void ErrorListRow(const ReplyLine &line)
{
    if (!line.contains(u"LSTE1|"))
        return;
    OwdStatisticPage *statistic = Form1->TabItem22;
    const auto fiveAfter = [&line](QStringView keyword) { return line.mid(line.indexOf(keyword) + keyword.size(), 5); };
    if (line.contains(u"_OWD_E_SUM|"))
        statistic->Text333->setText(fiveAfter(u"_OWD_E_SUM|"));
    if (line.contains(u"_OWD_E_DAY|"))
        statistic->Text335->setText(fiveAfter(u"_OWD_E_DAY|"));
    statistic->Text337->setText(Now(QStringLiteral(" - ")));
    if (line.contains(u"_OWD1|"))
        statistic->ListBox9->clear();
    AppendRow(statistic->ListBox9, OwdErrorLine(line), Colours::Black);
}

void ControllerErrorRow(const ReplyLine &line)
{
    if (!line.contains(u"_ERR"))
        return;
    const QString terminated = line + u'|';
    const std::pair<const char16_t *, const char16_t *> explanations[] = {{u"_ERR|1|", u"(Subcommand 1 not defined)"},
                                                                          {u"_ERR|2|", u"(Subcommand 2 not defined)"},
                                                                          {u"_ERR|3|", u"(Subcommand 3 not defined)"},
                                                                          {u"_ERR|13|", u"()"},
                                                                          {u"_ERR|14|", u"()"}};
    QString explanation;
    for (const auto &[code, text] : explanations) {
        if (terminated.contains(code))
            explanation = QString::fromUtf16(text);
    }
    DataDebugPage *debug = Form1->TabItem8;
    const QString separator = QStringLiteral("  -  ");
    debug->ListBox3->setCurrentItem(
        AppendRow(debug->ListBox3, Now(separator) + separator + line + separator + explanation, Colours::Red));
    // The link's 100 ms timer lights the error indicator for as many ticks.
    SetTag(debug->Circle15, 5);
}

// Acknowledgements of list changes: a delete answered only reloads the list when this program asked for it.
void DeviceDeleteAndSaveRows(const ReplyLine &line)
{
    OwdDevicesPage *devices = Form1->TabItem4;
    if ((line.contains(u"_DELNO") || line.contains(u"_DELALL")) &&
        (Tag(devices->Button21) == 1 || Tag(devices->TabItem20->Button25) == 1)) {
        SetTag(devices->Button21, 0);
        SetTag(devices->TabItem20->Button25, 0);
        Form1->Button20Click();
        SetOpacity(devices->Rectangle38, 1);
    }
    if (line.contains(u"_DELMEM|0") && Tag(devices->Button109) == 1) {
        SetTag(devices->Button109, 0);
        Form1->Button20Click();
        SetOpacity(devices->Rectangle38, 1);
        devices->Button109->setEnabled(true);
        devices->Button21->setEnabled(true);
    }
    if (line.contains(u"_SAVE|0")) {
        if (Form1->OwdRestoreState > 0)
            Form1->OwdRestoreAck = 4;
        SetOpacity(devices->Rectangle38, 0);
        devices->Button22->setEnabled(true);
    }
}
