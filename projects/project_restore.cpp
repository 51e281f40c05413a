#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/number_text.h"
#include "link/serial_port.h"
#include "projects/load_all_request.h"
#include "projects/project_compare.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_information_page.h"
#include "projects/project_restore_page.h"
#include "workbench/editor_items.h"
#include "workbench/editor_state.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

const QString NoValue = QStringLiteral("---");

void Inform(const QString &caption, const QString &text)
{
    Form7->MyShow(caption, text, TForm7::AnswerOk);
}

// The device-list restore is a run of many commands, like TRANSMIT: without a link every one of them would bring
// the send routine's note, and the end a warning that blames the controller.
bool Connected(const TForm1 &form)
{
    return form.Serial->SerialConnected == 1 || form.NetConnected == 1;
}

// "RESTORE ALL" asked for the settings restore after the device list; a refused restore drops that request, so
// that no later run takes it up.
void ForgetRestoreAll(const TForm1 &form)
{
    SetTag(form.TabItem14->Button87, 0);
}

// Four decimal parts of 0 to 255, as the interface page's address field takes them.
bool IsDottedAddress(const QString &text)
{
    const QStringList parts = text.split(u'.');
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](const QString &part) {
               return IsDigits(part) && part.size() <= 3 && part.toInt() <= 255;
           });
}

std::optional<int> PortNumber(const QString &text)
{
    const int port = IsDigits(text) && text.size() <= 5 ? text.toInt() : 0;
    return port >= 1 && port <= 65535 ? std::optional<int>(port) : std::nullopt;
}

} // namespace

void TForm1::Button64Click()
{
    if (RestoreOrWriteRuns(*this))
        return;
    if (ConnectionShown == 0) {
        Inform("INFO", "PLEASE CONNECT TO CONTROLLER FIRST.");
        return;
    }
    InfoLoaded = 0;
    SettingsLoaded = 0;
    OwdListLoaded = 0;
    StartLoadAll(*this, nullptr);
}

void TForm1::Button87Click()
{
    if (RestoreOrWriteRuns(*this))
        return;
    SetTag(TabItem14->Button87, 1);
    // Controllers whose firmware keeps no device list by number get only their settings back.
    if (RESTORE->GroupBox23->isEnabled())
        Button63Click();
    else
        Button65Click();
}

// While a run goes, Button87's Tag belongs to that run (RESTORE ALL starts nothing while one goes), so the silent
// refusal leaves it.
void TForm1::Button63Click()
{
    if (RestoreOrWriteRuns(*this))
        return;
    if (RESTORE->ListBox5->count() < 2 || RESTORE->ListBox6->count() < 2) {
        ForgetRestoreAll(*this);
        Inform("INFO", "PLEASE OPEN PROJECT-FILE AND LOAD CONTROLLER-SETTINGS FIRST.");
        return;
    }
    if (!Connected(*this)) {
        ForgetRestoreAll(*this);
        Inform("INFORMATION", "PLEASE CONNECT TO CONTROLLER.");
        return;
    }
    if (Form7->MyShow("QUESTION",
                      "ARE YOU SURE PLEASE CLICK \"YES\" FOR RESTORE OWD-LIST TO CONTROLLER\n\r"
                      "(THE EXISTING OWD-LIST IS OVERWRITTEN)",
                      TForm7::AnswerYes | TForm7::AnswerNo) == TForm7::AnswerYes)
        OwdRestoreState = 200;
    else
        ForgetRestoreAll(*this);
}

// The project's settings go into the editors, marked as changed, and the write sequence's restore run sends them,
// reloads them and saves them permanently.
void TForm1::Button65Click()
{
    if (RestoreOrWriteRuns(*this))
        return;
    if (RESTORE->Text181->text() == NoValue) {
        ForgetRestoreAll(*this);
        Inform("INFO", "PLEASE OPEN PROJECT-FILE FIRST.");
        return;
    }
    for (const ProjectSetting &setting : ProjectSettings(*this)) {
        SetEditorText(setting.Editor, setting.File->text());
        MarkEdited(setting.Editor);
    }

    SetTag(RESTORE->Button65, 1);
    Button18Click();
    if (SettingsWriteState == 0) {
        // TRANSMIT refused (no link): a later ordinary write must not become a restore run.
        SetTag(RESTORE->Button65, 0);
        ForgetRestoreAll(*this);
    }
}

// The project's connection values into the interface page, whose change handlers update the VELANTOR: column and
// compare again. Values that could not be connected to are refused before anything changes.
void TForm1::Button85Click()
{
    if (Connected(*this)) {
        Inform("INFORMATION", "PLEASE DISCONNECT TO CONTROLLER.");
        return;
    }
    const ProjectInformationPage *file = RESTOREINFORMATION;
    const QString type = file->Text241->text();
    const QString address = file->Text239->text();
    const QString port = file->Text236->text();
    const QString protocol = file->Text243->text();

    QStringList refused;
    if (address != NoValue && !IsDottedAddress(address))
        refused << QStringLiteral("IP-ADRESS: ") + address;
    if (port != NoValue && !PortNumber(port))
        refused << QStringLiteral("PORT (1-65535): ") + port;
    if (!refused.isEmpty()) {
        Inform("INFORMATION", QStringLiteral("THE PROJECT-FILE HOLDS NO VALID VALUE FOR\n\r") + refused.join("\n\r"));
        return;
    }

    InterfacePage *page = TabItem11;
    if (type != NoValue) {
        const qsizetype entry = ComboItems(page->ComboBox1).indexOf(type);
        if (entry >= 0)
            page->ComboBox1->setCurrentIndex(int(entry));
    }
    if (address != NoValue)
        page->Edit1->setText(address);
    if (port != NoValue)
        page->NumberBox1->setValue(*PortNumber(port));
    if (protocol == u"TCP")
        page->RadioButton1->setChecked(true);
    else if (protocol == u"UDP")
        page->RadioButton2->setChecked(true);
}
