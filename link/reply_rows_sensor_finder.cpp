/*
 * Follows the sensor finder's replies: its settings, its running state and the data of a found
 * sensor. The settings span several lines, so their position is kept in Form1->FindSetLine from
 * one call to the next; the other rows need just the current line. Indicator and status replies
 * count only for the device in SelectedOwdNo, whereas sensor data is shown without checking the
 * device.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/reply_line.h"
#include "link/reply_rows.h"
#include "link/reply_rules.h"
#include "link/routines.h"
#include "link/shapes.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/windows.h"

namespace {

// The finder settings reply is a header followed by exactly eight lines "k|value"; the count starts at the
// header, so any other line in between shifts the settings.
void FinderSettingsRows(const ReplyLine &line)
{
    // -1 means that no settings are awaited, 0 that the header is being handled, and 1 to 8 which
    // setting the current line should hold.
    int &expected = Form1->FindSetLine;
    if (line.contains(u"_OWD100|FINDSET"))
        expected = 0;

    SensorFinderSettingsPage *page = Form1->TabItem19;
    // Entry k - 1 belongs to setting k. The box numbers do not follow the settings: setting 1 is
    // ComboEdit21, setting 5 is ComboEdit22.
    QComboBox *const editors[] = {page->ComboEdit21, page->ComboEdit20, page->ComboEdit19, page->ComboEdit18,
                                  page->ComboEdit22, page->ComboEdit26, page->ComboEdit25, page->ComboEdit24};
    for (int k = 1; k <= 8; ++k) {
        if (expected == k && line.startsWith(QStringLiteral("%1|").arg(k)))
            editors[k - 1]->setCurrentText(ReplyValue(line, 6));
    }

    // The header's own call moves 0 to 1, so the next line is tested as "1|"; after the eighth
    // setting the count reaches 9 and goes back to -1. This step must run for every line, matching
    // or not.
    if (expected >= 0 && ++expected > 8)
        expected = -1;
}

void FinderIndicatorRow(const ReplyLine &line, const QString &device)
{
    Circle *indicator = Form1->TabItem4->TabItem21->Circle19;
    // The bar after the number keeps device 1 from matching a reply for device 12.
    if (line.contains(QStringLiteral("_FINDOWD|%1|0").arg(device)))
        indicator->SetFill(Colours::Inactive);
    if (line.contains(QStringLiteral("_FINDOWD|%1|1").arg(device)))
        indicator->SetFill(Colours::Active);
}

// The finder's status of the selected device; a device without a finder answers with "_INF" or debug output.
void FinderStatusRow(const ReplyLine &line, const QString &device)
{
    if (!line.contains(QStringLiteral("_OWD%1|FINDOWD|").arg(device)))
        return;
    OwdSensorFinderPage *finder = Form1->TabItem4->TabItem21;
    if (line.contains(u"_INF") || line.contains(u"DBG")) {
        Form1->SensorFinderActive = 0;
        finder->Circle19->SetFill(Colours::Inactive);
        finder->Text285->setText(QStringLiteral("---"));
        finder->Text287->setText(QStringLiteral("---"));
        finder->Text308->setText(QStringLiteral("NOT AVAILABLE FOR THIS OWD"));
        SetOpacity(finder->Text308, 1);
        // Leaves early, as such an answer has no status fields to read.
        return;
    }
    const QString key = QStringLiteral("|FINDOWD|");
    const QString status = line.mid(line.indexOf(key) + key.size(), 50);
    // Fields count from 1: "_OWD3|FINDOWD|1|20|7|45" gives running "1", then "20" and "45"; the
    // third field is not shown.
    const auto field = [&status](int n) { return GetField(status, QStringLiteral("|"), n).left(5); };
    const QString running = field(1);
    finder->Circle19->SetFill(running == QStringLiteral("1") ? Colours::Active : Colours::Inactive);
    finder->Text285->setText(field(2));
    finder->Text287->setText(field(4));
    // Only an explicit "0" ends the active state; an empty or other value leaves it as it was.
    if (running == QStringLiteral("0"))
        Form1->SensorFinderActive = 0;
}

void SensorDataRow(const ReplyLine &line)
{
    if (!line.contains(u"DLST|"))
        return;
    Form1->FinderReplyTimeout = 0;
    OwdSensorFinderPage *finder = Form1->TabItem4->TabItem21;
    // Hides the notice that FinderStatusRow may have shown.
    SetOpacity(finder->Text308, 0);
    const auto field = [&line](int n) { return GetField(line, QStringLiteral("|"), n); };
    // The first five characters of field 2 are dropped.
    finder->Text293->setText(field(2).mid(5));
    // Fields 3 to 10 fill the eight labels in list order, so Text310 holds field 10, which decides
    // on the button below. Other values than "1" do not disable it.
    int n = 3;
    for (QLabel *text : {finder->Text295, finder->Text297, finder->Text299, finder->Text301, finder->Text303,
                         finder->Text305, finder->Text307, finder->Text310})
        text->setText(field(n++));
    if (finder->Text310->text() == QStringLiteral("1"))
        finder->Button104->setEnabled(true);
}

} // namespace

void SensorFinderRows(const ReplyLine &line)
{
    FinderSettingsRows(line);
    // Every line passes here: the selected device's keywords are only built for a finder reply.
    if (line.contains(u"FINDOWD|")) {
        const QString device = QString::number(Form1->SelectedOwdNo);
        FinderIndicatorRow(line, device);
        FinderStatusRow(line, device);
    }
    // Stays outside the condition, because a "DLST|" line need not contain "FINDOWD|".
    SensorDataRow(line);
}
