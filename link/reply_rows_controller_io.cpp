/*
 * Shows the controller's alarm, input, output and bus state on the pages. A row finds its keyword,
 * reads the value and writes straight to the controls; the only state kept is in those controls.
 * Bit masks are spread over check boxes or LEDs in list order, so the order of the controls in
 * each list is part of the decoding. The four entry points at namespace level are called
 * separately by the parser, with other areas between them.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/number_text.h"
#include "link/regional.h"
#include "link/reply_line.h"
#include "link/reply_rows.h"
#include "link/reply_rules.h"
#include "link/routines.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "workbench/analog_io_page.h"
#include "workbench/digital_io_page.h"
#include "workbench/main_window.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

void SystemAlarmRow(const ReplyLine &line)
{
    if (!line.contains(u"_SYSALARM|"))
        return;
    QComboBox *alarm = Form1->TabItem25->ComboEdit32;
    // Only "1" means ON; any other value, even an empty one, shows OFF.
    alarm->setCurrentText(ReplyValue(line, 1) == QStringLiteral("1") ? QStringLiteral("ON") : QStringLiteral("OFF"));
    SetTextColor(alarm, Colours::Black);
}

// A status that is no number changes nothing, as for the inputs and outputs.
void AlarmStatusRow(const ReplyLine &line)
{
    // The leading underscore matters: "_SYSALARM|" and "_KALALARM|" also end in "ALARM|" but do
    // not match here.
    if (!line.contains(u"_ALARM|"))
        return;
    const int status = NumberOr(ReplyValue(line, 5), -1);
    if (status < 0)
        return;
    SystemPage *system = Form1->TabItem25;
    system->Text354->setText(WordToBinaryText(status));
    // The first box shows bit 0: status 5 checks CheckBox11 and CheckBox13 and clears the other
    // three. Bits above 4 have no box.
    int bit = 0;
    for (QCheckBox *box :
         {system->CheckBox11, system->CheckBox12, system->CheckBox13, system->CheckBox14, system->CheckBox15})
        box->setChecked(status & (1 << bit++));
}

void AlarmLimitRows(const ReplyLine &line)
{
    SystemPage *system = Form1->TabItem25;
    const std::pair<const char16_t *, QComboBox *> rows[] = {{u"_TEMPMIN|", system->ComboEdit28},
                                                             {u"_TEMPMAX|", system->ComboEdit29},
                                                             {u"_HUMMAX|", system->ComboEdit30},
                                                             {u"_DPMAX|", system->ComboEdit31}};
    for (const auto &[keyword, editor] : rows) {
        if (line.contains(keyword)) {
            // Taken over as text without a number check, unlike the alarm status.
            editor->setCurrentText(ReplyValue(line, 5));
            SetTextColor(editor, Colours::Black);
        }
    }
}

// LED k shows bit k - 1 of the mask; a mask that is no number changes no LED.
void PaintLeds(const ReplyLine &line, const char16_t *keyword, std::initializer_list<Circle *> leds)
{
    if (!line.contains(keyword))
        return;
    // The fallback -1 marks a value that is no number, because 0 is a valid mask that turns all
    // LEDs off.
    const int mask = NumberOr(ReplyValue(line, 3), -1);
    if (mask < 0)
        return;
    int bit = 0;
    for (Circle *led : leds)
        led->SetFill(mask & (1 << bit++) ? Colours::Active : Colours::Inactive);
}

void AnalogOutputRow(const ReplyLine &line)
{
    if (!line.contains(u"_SYS3|"))
        return;
    const int value = NumberOr(ReplyValue(line, 4), -1);
    if (value < 0)
        return;
    // The value counts hundredths of a volt: 750 shows as "750 (7.50 V)", with the regional
    // separator in place of the point. QString::number always writes a point, so the replacement
    // finds it.
    const QString volts = QString::number(value / 100.0, 'f', 2).replace(u'.', Regional::DecimalSeparator());
    Form1->TabItem23->Text62->setText(QStringLiteral("%1 (%2 V)").arg(value).arg(volts));
}

} // namespace

void ControllerAlarmAndIoRows(const ReplyLine &line)
{
    SystemAlarmRow(line);
    AlarmStatusRow(line);
    AlarmLimitRows(line);
    DigitalIoPage *io = Form1->TabItem12;
    // The lists run from bit 0 upwards. In the second one the circle numbers jump from 11 to 20,
    // so mask 16 lights Circle20; sorting or regrouping the circles would change which bit they
    // show.
    PaintLeds(line, u"_SYS2_1|", {io->Circle1, io->Circle2, io->Circle3, io->Circle4, io->Circle5});
    PaintLeds(
        line, u"_SYS1_1|",
        {io->Circle8, io->Circle9, io->Circle10, io->Circle11, io->Circle20, io->Circle21, io->Circle22, io->Circle23});
    AnalogOutputRow(line);
}

void InputToOutputModeRow(const ReplyLine &line)
{
    if (line.contains(u"_DIO|"))
        Form1->TabItem12->ComboEdit16->setCurrentText(ReplyValue(line, 1));
}

void AnalogInputRow(const ReplyLine &line)
{
    const qsizetype at = line.indexOf(u"_SEN");
    if (at < 0)
        return;
    // The input number has one or two digits: "_SEN12|" gives "12", while "_SEN3|" first gives
    // "3|" and is cut to "3".
    QString input = line.mid(at + 4, 2);
    if (input.contains(u'|'))
        input.truncate(1);
    Form1->FramesAktualisieren(input, ReplyValue(line, 5));
}

// The run state is the character right after the keyword, not after the line's first "|".
void BusRunRow(const ReplyLine &line)
{
    const qsizetype at = line.indexOf(u"_RUN|");
    if (at < 0)
        return;
    // The 5 is the length of "_RUN|". Only a 1 counts as running; a missing or unreadable
    // character falls back to 0 and shows the bus as inactive.
    const bool running = NumberOr(line.mid(at + 5, 1), 0) == 1;
    Form1->Circle17->SetFill(running ? Colours::Green : Colours::Silver);
    Form1->Text92->setText(running ? QStringLiteral("OWB-ACTIVE") : QStringLiteral("OWB-INACTIVE"));
    SetOpacity(Form1->Text92, 1);
}
