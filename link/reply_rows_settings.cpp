/*
 * Takes the controller's settings out of reply lines and shows them in the editors of the settings
 * page and in labels of the restore page. A table ties keywords to an editor and its mirror label;
 * each row that fires fills both and sets the compare delay anew. KAL ALARM has a function of its
 * own because its value may be longer and its separators are changed. The answer to a save only
 * hides two markers. All of it works through the global Form1, whose pages must exist before the
 * first reply is handled.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "link/control_state.h"
#include "link/reply_line.h"
#include "link/reply_rows.h"
#include "link/reply_rules.h"
#include "link/shapes.h"
#include "projects/project_expert_restore_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

// The link compares the settings with the opened project once they have stopped coming in.
constexpr int CompareDelayTicks = 8;

struct SettingRow
{
    const char16_t *keyword;
    const char16_t *otherKeyword; // or nullptr
    QComboBox *editor;
    QLabel *mirror;
    bool isSwitch;
};

// The closing bar in a keyword keeps similar settings apart: "_SEARCHTIME|50" does not contain
// "_SEARCH|".
bool Fires(const ReplyLine &line, const SettingRow &row)
{
    return line.contains(row.keyword) || (row.otherKeyword && line.contains(row.otherKeyword));
}

// The bus position of a device can only be set while AUTO-VASKOR 3 is on.
void OfferBusPosition(const QString &autoVaskor3)
{
    OwdSensorFinderPage *finder = Form1->TabItem4->TabItem21;
    const bool on = autoVaskor3 == QStringLiteral("ON");
    finder->ComboEdit23->setEnabled(on);
    finder->Button106->setEnabled(on);
}

} // namespace

void SettingsEditorRows(const ReplyLine &line)
{
    SettingsMainPage *page = Form1->TabItem13;
    ProjectExpertRestorePage *mirrors = Form1->RESTORE;
    const SettingRow rows[] = {{u"_KALSEND|", nullptr, page->ComboEdit1, mirrors->Text180, true},
                               {u"_KALSENDTIME|", nullptr, page->ComboEdit2, mirrors->Text182, false},
                               {u"_KALREC|", nullptr, page->ComboEdit3, mirrors->Text184, true},
                               {u"_KALRECTIME|", nullptr, page->ComboEdit4, mirrors->Text186, false},
                               {u"_DATASEND|", nullptr, page->ComboEdit5, mirrors->Text188, true},
                               {u"_DATASENDTIME|", u"_DATATIME|", page->ComboEdit6, mirrors->Text190, false},
                               {u"_POLLTIME|", nullptr, page->ComboEdit7, mirrors->Text192, false},
                               {u"_SEARCH|", nullptr, page->ComboEdit8, mirrors->Text194, false},
                               {u"_SEARCHTIME|", nullptr, page->ComboEdit9, mirrors->Text196, false},
                               {u"_OWDFORMAT|", u"_FORMAT|", page->ComboEdit10, mirrors->Text198, false},
                               {u"_DS2408INV|", nullptr, page->ComboEdit11, mirrors->Text200, true},
                               {u"_OWDID|", nullptr, page->ComboEdit12, mirrors->Text202, true},
                               {u"_DEBUG|", nullptr, page->ComboEdit13, mirrors->Text204, false},
                               {u"_AUTOVASKOR|", nullptr, page->ComboEdit17, mirrors->Text275, true},
                               {u"_AUTOVASKOR3|", nullptr, page->ComboEdit27, mirrors->Text313, true}};

    // The loop does not stop at the first match, so a line with several keywords fires several
    // rows, and each of them gets the same value, the one after the line's first bar.
    for (const SettingRow &row : rows) {
        if (!Fires(line, row))
            continue;
        // The first setting of a reply marks the settings as loaded.
        if (row.editor == page->ComboEdit1)
            Form1->SettingsLoaded = 1;
        const QString value = ReplyValue(line, 3);
        // A controller reports its settings again and again; an editor that shows the value already stays as it is.
        if (const QString text = row.isSwitch ? SwitchText(value) : value; row.editor->currentText() != text)
            row.editor->setCurrentText(text);
        // The mirror copies the editor, not the reply: a combo box that is not editable ignores a
        // text missing from its list, and the label then still agrees with what the editor shows.
        row.mirror->setText(row.editor->currentText());
        Form1->SettingsCompareDelay = CompareDelayTicks;
        if (row.editor == page->ComboEdit27)
            OfferBusPosition(page->ComboEdit27->currentText());
    }
}

// KAL ALARM comes as device|output|data and is shown as device,output,data.
void KalAlarmRow(const ReplyLine &line)
{
    if (!line.contains(u"_KALALARM|"))
        return;
    QLineEdit *kalAlarm = Form1->TabItem13->Edit17;
    // For "_KALALARM|28|1|85" the text after the first bar is "28|1|85", shown as "28,1,85"; at
    // most ten characters are taken.
    kalAlarm->setText(ReplyValue(line, 10).replace(u'|', u','));
    Form1->RESTORE->Text100->setText(kalAlarm->text());
    Form1->SettingsCompareDelay = CompareDelayTicks;
}

void SettingsSavedRow(const ReplyLine &line)
{
    // The 1 is part of the match, so an answer such as "_SAVE|0" leaves both markers as they are.
    if (!line.contains(u"_SAVE|1"))
        return;
    SetOpacity(Form1->TabItem13->Rectangle40, 0);
    SetOpacity(Form1->TabItem25->Rectangle58, 0);
}
