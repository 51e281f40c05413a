/*
 * Turns the controller's replies about itself into page texts, enabled states and shared fields of
 * Form1. ControllerIdentityRows passes each line through small row functions; a row whose keyword
 * is missing changes nothing, otherwise it takes the value with ReplyValue. Values that the
 * project information page also shows are written there in the same step, so that both pages
 * agree. The firmware reply goes further: its parsed version decides the offer text and which
 * device controls can be used. Nothing is caught here, so a throw skips the remaining rows and
 * ends in EvaluateReplyRows.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "link/colours.h"
#include "link/firmware_version.h"
#include "link/interface_page.h"
#include "link/number_text.h"
#include "link/reply_line.h"
#include "link/reply_rows.h"
#include "link/reply_rules.h"
#include "link/text_styling.h"
#include "projects/factory_page.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_information_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

// The factory sequence waits for the keyword of its last command's reply.
void FactoryKeyRow(const ReplyLine &line)
{
    static const std::pair<const char16_t *, const char16_t *> keys[] = {
        {u"_FACID|", u"FACID"}, {u"_FACSERIAL|", u"FACSERIAL"}, {u"_FACDOM|", u"FACDOM"},
        {u"_FACHW|", u"FACHW"}, {u"_TIME|", u"TIME"},           {u"_DATE|", u"DATE"}};
    // The loop does not stop at a hit: if a line holds several keywords, the one furthest down the
    // table wins. A line without any of them leaves the previous key standing.
    bool found = false;
    for (const auto &[keyword, key] : keys) {
        if (line.contains(keyword)) {
            Form1->FactoryReplyKey = QString::fromUtf16(key);
            found = true;
        }
    }
    // Must follow the loop, as it replaces the key just stored: a line with both "_TIME|" and
    // "_INF|" ends as "INF". "_INF|" alone does not count as a factory reply.
    if (found && line.contains(u"_INF|"))
        Form1->FactoryReplyKey = QStringLiteral("INF");
}

void ShowLastResponse()
{
    // Time and date arrive under separate keywords, so the text is rebuilt from both stored parts
    // whenever one changes; the other part keeps its last value.
    Form1->Text77->setText(Form1->ControllerTime + " - " + Form1->ControllerDate);
}

void ClockRows(const ReplyLine &line)
{
    if (line.contains(u"_TIME|") || line.contains(u"_EVT|")) {
        Form1->ControllerTime = ReplyValue(line, 8);
        ShowLastResponse();
    }
    if (line.contains(u"_DATE|")) {
        Form1->ControllerDate = ReplyValue(line, 10);
        ShowLastResponse();
    }
}

void ControllerNumberRow(const ReplyLine &line)
{
    if (!line.contains(u"_CONTNO|"))
        return;
    // The box also holds 0 for "not reported yet"; a reported number lies within 1 to 240.
    QSpinBox *number = Form1->TabItem11->SpinBox1;
    // A value that is no number counts as 1, "0" is raised to 1 and "250" is lowered to 240. The
    // mirror below reads the number back from the box, so it shows the limited value and not the
    // raw reply.
    number->setValue(std::clamp(NumberOr(ReplyValue(line, 3), 1), 1, 240));
    Form1->RESTOREINFORMATION->Text251->setText(QString::number(number->value()));
    Form1->VergleicheRestoreInformation();
}

void HardwareRow(const ReplyLine &line)
{
    if (!line.contains(u"_HW|"))
        return;
    const QString hardware = ReplyValue(line, 8);
    Form1->TabItem11->Text22->setText(hardware);
    Form1->RESTOREINFORMATION->Text249->setText(hardware);
    Form1->TabItem18->Edit26->setText(hardware);
}

void ShowFirmwareOffer(const FirmwareVersion &controller)
{
    QLabel *offer = Form1->TabItem11->Text101;
    const FirmwareVersion newest{Form1->NewestFirmwareMajor, Form1->NewestFirmwareBuild};
    // Only an older controller gets the red offer; one with the same or a newer version gets the
    // plain download text.
    if (controller < newest) {
        offer->setText("NEW FIRMWARE AVAILABLE (" + Form1->NewestFirmwareText + ")");
        SetTextColor(offer, Colours::Red);
    } else {
        offer->setText(QStringLiteral("FIRMWARE-DOWNLOAD"));
        SetTextColor(offer, Colours::Blue);
    }
}

// Device names can be set from V1.18 on, ROM ids from V1.18_33, and the device-list restore needs V1.18_38.
void EnableByFirmware(const FirmwareVersion &controller)
{
    // The major part is the version without its dot, the build is the number after the underscore:
    // V1.18_35 is {118, 35} and enables names and ids but not the restore. The states are set both
    // ways, so a reply from an older controller disables the controls again.
    OwdStandardPage *device = Form1->TabItem4->TabItem20;
    const bool names = controller >= FirmwareVersion{118, 0};
    const bool ids = controller >= FirmwareVersion{118, 33};
    device->Edit15->setEnabled(names);
    device->Button53->setEnabled(names);
    device->Edit16->setEnabled(ids);
    device->Button55->setEnabled(ids);
    Form1->RESTORE->GroupBox23->setEnabled(controller >= FirmwareVersion{118, 38});
}

void FirmwareRow(const ReplyLine &line)
{
    if (!line.contains(u"_FW|"))
        return;
    const QString text = ReplyValue(line, 15);
    Form1->TabItem11->Text21->setText(text);
    Form1->RESTOREINFORMATION->Text250->setText(text);
    const FirmwareVersion controller = ParseFirmwareVersion(text);
    // The parsed version is also kept in Form1, apart from the text shown.
    Form1->ControllerFwMajor = controller.Major;
    Form1->ControllerFwBuild = controller.Build;
    ShowFirmwareOffer(controller);
    EnableByFirmware(controller);
}

void McuTextRow(const ReplyLine &line)
{
    if (line.contains(u"_MCU|"))
        Form1->TabItem11->Text344->setText(ReplyValue(line, 2));
}

// The last series digit found wins; another digit leaves the series as it was.
void McuSeriesRow(const ReplyLine &line)
{
    // Every line passes here: the keywords are only built for a line that can hold one.
    if (!line.contains(u"_MCU|"))
        return;
    // The keyword ends with the digit and needs no closing bar, so "_MCU|42" sets series 4.
    for (int series = 1; series <= 6; ++series) {
        if (line.contains(QStringLiteral("_MCU|%1").arg(series)))
            Form1->McuSeries = series;
    }
}

void SerialNumberRow(const ReplyLine &line)
{
    if (!line.contains(u"_SERNO|"))
        return;
    const QString serial = ReplyValue(line, 20);
    Form1->TabItem11->Text19->setText(serial);
    Form1->RESTOREINFORMATION->Text248->setText(serial);
    // With "ABCDEFG12-34567" the dash is at index 9, so Edit24 gets "34567", and Edit25 gets "12"
    // from indexes 7 and 8. Without a dash Edit24 is emptied; otherwise -1 + 1 would take the
    // first five characters. A serial number too short for index 7 gives an empty Edit25.
    const qsizetype dash = serial.indexOf(u'-');
    Form1->TabItem18->Edit24->setText(dash < 0 ? QString() : serial.mid(dash + 1, 5));
    Form1->TabItem18->Edit25->setText(serial.mid(7, 2));
    // Among the identity rows only the serial number sets this flag.
    Form1->InfoLoaded = 1;
}

void ArticleNumberRow(const ReplyLine &line)
{
    if (!line.contains(u"_ARTNO|"))
        return;
    const QString article = ReplyValue(line, 10);
    Form1->TabItem11->Text17->setText(article);
    Form1->RESTOREINFORMATION->Text247->setText(article);
    Form1->TabItem18->Edit23->setText(article);
}

void DescriptionRows(const ReplyLine &line)
{
    if (line.contains(u"_DESCRIPTION|")) {
        const QString description = ReplyValue(line, 20);
        Form1->TabItem25->Text346->setText(description);
        Form1->RESTOREINFORMATION->Text355->setText(description);
        // Called after the page and its mirror hold the new description.
        Form1->VergleicheRestoreInformation();
    }
    if (line.contains(u"_NUMBER|")) {
        const QString number = ReplyValue(line, 10);
        Form1->TabItem25->Text348->setText(number);
        Form1->RESTOREINFORMATION->Text356->setText(number);
    }
}

void LocationRows(const ReplyLine &line)
{
    SystemPage *system = Form1->TabItem25;
    ProjectInformationPage *mirrors = Form1->RESTOREINFORMATION;
    const std::tuple<const char16_t *, QLabel *, QLabel *> rows[] = {
        {u"_LATITUDE|", system->Text318, mirrors->Text329},
        {u"_LONGITUDE|", system->Text320, mirrors->Text330},
        {u"_HEIGHT|", system->Text322, mirrors->Text331}};
    for (const auto &[keyword, text, mirror] : rows) {
        if (line.contains(keyword)) {
            text->setText(ReplyValue(line, 18));
            // Copied from the label, so that the mirror cannot differ from what the page shows.
            mirror->setText(text->text());
        }
    }
}

} // namespace

// FactoryKeyRow comes first, so the key is stored even if a later row throws. ControllerNewFlag is
// only ever set here; a line without "_NEW|" does not clear it.
void ControllerIdentityRows(const ReplyLine &line)
{
    FactoryKeyRow(line);
    if (line.contains(u"_NEW|"))
        Form1->ControllerNewFlag = 1;
    ClockRows(line);
    ControllerNumberRow(line);
    HardwareRow(line);
    McuTextRow(line);
    FirmwareRow(line);
    McuSeriesRow(line);
    SerialNumberRow(line);
    ArticleNumberRow(line);
    DescriptionRows(line);
    LocationRows(line);
}
