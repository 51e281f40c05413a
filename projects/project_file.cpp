/*
 * Saves the project into an ini file and reads it back. Saving collects what the labels, settings
 * editors and device list show at that moment; opening fills the project's side of the pages and
 * then runs both comparisons, without sending anything to the controller. The row tables and
 * ProjectSettings serve both directions, so a key has to be named in one place and cannot differ
 * between saving and opening. Button54Click asks for a load-all, while SaveProject does the
 * writing.
 */
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "link/ini_file.h"
#include "link/interface_page.h"
#include "link/text_styling.h"
#include "projects/contact_data.h"
#include "projects/load_all_request.h"
#include "projects/project_compare.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_general_page.h"
#include "projects/project_information_page.h"
#include "workbench/editor_state.h"
#include "workbench/file_dialog_folders.h"
#include "workbench/list_export.h"
#include "workbench/list_rows.h"
#include "workbench/main_window.h"
#include "workbench/open_file_dialog.h"
#include "workbench/owd_devices_page.h"
#include "workbench/save_file_dialog.h"
#include "workbench/system_page.h"

namespace {

// The same text that the comparison takes as no value, so the two have to be changed together.
const QString NoValue = QStringLiteral("---");
const QString DeviceSection = QStringLiteral("OWD");
constexpr int MaxDevices = 30;

// A value of the controller or of the connection: written from what Source shows, read into Target. Without a
// source the value is the controller number, a whole number.
struct ValueRow
{
    const char *Key;
    const QLabel *Source;
    QLabel *Target;
};

QList<ValueRow> CommunicationRows(const TForm1 &form)
{
    // The workbench's own connection settings, as its column of COMMUNICATION/INFO shows them.
    const ProjectInformationPage *page = form.RESTOREINFORMATION;
    return {{"Type", page->Text240, page->Text241},
            {"IpAdresse", page->Text238, page->Text239},
            {"Port", page->Text237, page->Text236},
            {"Protokoll", page->Text242, page->Text243}};
}

QList<ValueRow> InformationRows(const TForm1 &form)
{
    // The sources lie on two pages, the targets on one: the first four values come from the
    // interface page, the last five from the system page.
    const InterfacePage *information = form.TabItem11;
    const SystemPage *system = form.TabItem25;
    ProjectInformationPage *file = form.RESTOREINFORMATION;
    return {{"ArticleNo", information->Text17, file->Text227}, {"SerialNo", information->Text19, file->Text229},
            {"Firmware", information->Text21, file->Text231},  {"Hardware", information->Text22, file->Text232},
            {"ControllerNo", nullptr, file->Text246},          {"Latitude", system->Text318, file->Text324},
            {"Longitude", system->Text320, file->Text326},     {"Height", system->Text322, file->Text328},
            {"Description", system->Text346, file->Text350},   {"Number", system->Text348, file->Text352}};
}

// The form is needed for the controller number alone, which comes from a spin box and not from a
// label. Target plays no part in writing.
void WriteValues(IniFile &ini, const QString &section, const QList<ValueRow> &rows, const TForm1 &form)
{
    for (const auto &[key, source, target] : rows) {
        if (source)
            ini.WriteString(section, key, source->text());
        else
            ini.WriteInteger(section, key, form.TabItem11->SpinBox1->value());
    }
}

// A missing value reads as "---", the controller number as well, so that the compare leaves its partner alone.
void ReadValues(const IniFile &ini, const QString &section, const QList<ValueRow> &rows)
{
    // When reading, Source just tells the kind of value; its text is not used. The number's
    // existence is asked first because the default 0 could not be told from a stored 0: a stored 7
    // shows "7", a missing key "---".
    for (const auto &[key, source, target] : rows) {
        if (source)
            target->setText(ini.ReadString(section, key, NoValue));
        else
            target->setText(ini.ValueExists(section, key) ? QString::number(ini.ReadInteger(section, key, 0))
                                                          : NoValue);
    }
}

void WriteProject(IniFile &ini, const TForm1 &form)
{
    WriteValues(ini, "ControllerCommunication", CommunicationRows(form), form);
    WriteValues(ini, "ControllerInformation", InformationRows(form), form);
    // The settings are taken from the editors, not from the controller labels beside them, so the
    // file gets what the editors hold at this moment.
    for (const ProjectSetting &setting : ProjectSettings(form))
        ini.WriteString("ControllerSettings", setting.Key, EditorText(setting.Editor));
    const QStringList devices = ListRows(form.TabItem4->ListBox1);
    // Keys count from 1 and the list from 0, so key "1" gets devices[0]. ReadDevices relies on
    // keys without gaps and would stop at an empty row.
    for (int row = 1; row <= devices.size(); ++row)
        ini.WriteString(DeviceSection, QString::number(row), devices[row - 1]);
    WriteCustomerData(ini, *form.GENERAL, CustomerStore::Project);
}

// The project's device rows: keys "1" to "30" up to the first one missing or empty.
void ReadDevices(const IniFile &ini, QListWidget *list)
{
    list->clear();
    for (int row = 1; row <= MaxDevices; ++row) {
        // With the keys 1, 2 and 4 in the file, the list gets two devices: the missing 3 ends the
        // reading.
        const QString device = ini.ReadString(DeviceSection, QString::number(row), {});
        if (device.isEmpty())
            break;
        // Creating the item with the list as its parent appends it and hands its ownership to the
        // list.
        SetTextFont(new QListWidgetItem(device, list), QStringLiteral("Arial"), 12, 0xFF000000, QStringLiteral("None"));
    }
}

void ReadProject(const IniFile &ini, TForm1 &form)
{
    ReadValues(ini, "ControllerCommunication", CommunicationRows(form));
    ReadValues(ini, "ControllerInformation", InformationRows(form));
    for (const ProjectSetting &setting : ProjectSettings(form))
        setting.File->setText(ini.ReadString("ControllerSettings", setting.Key, {}));
    // Both comparisons read the label texts, so they come after the values and settings have been
    // filled in.
    form.VergleicheRestoreInformation();
    form.VergleicheFileConttrollerSettings();
    ReadDevices(ini, form.RESTORE->ListBox6);
    ReadCustomerData(ini, *form.GENERAL, CustomerStore::Project);
}

} // namespace

void TForm1::Button54Click()
{
    // Nothing is written yet: the request marks Button54 and starts the load-all, and the save
    // belongs to the end of that sequence.
    RequestLoadAll(*this, GENERAL->Button54, QStringLiteral("DO YOU WANT TO LOAD CUSTOMER/OBJECT DATA FIRST?"));
}

// Writes whatever the form shows now, so the load-all has to be finished before. The proposed file
// name is built from "Project_", the serial number shown and the current time.
void TForm1::SaveProject()
{
    const QString path = AskSaveInLastFolder(
        {QStringLiteral("Enter the file name:"), QStringLiteral("Project-File (*.ormix)"), QStringLiteral("ormix"), {},
         ExportFileName(QStringLiteral("Project_"), TabItem11->Text19->text(), QDateTime::currentDateTime())},
        ProjectDir, DataDir);
    if (path.isEmpty())
        return;
    // Written fresh: no device row or note line of an older file may survive into this project.
    IniFile ini(path);
    ini.Clear();
    WriteProject(ini, *this);
    if (QString error; !ini.UpdateFile(&error))
        ShowFileNotSaved(path, error);
}

// Opens a project file into the pages and then turns to the restore page that fits the chosen
// view.
void TForm1::Button4Click()
{
    const QString path = OpenDialog1({QStringLiteral("Select project file"), QStringLiteral("Project-File (*.ormix)"),
                                      QStringLiteral("ormix"), StartFolder(ProjectDir, DataDir)});
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        const IniFile ini(path);
        // The error is checked before a label is touched, so a file that cannot be read leaves the
        // project opened before on the pages.
        if (!ini.LoadError().isEmpty()) {
            ShowFileNotRead(path, ini.LoadError());
        } else {
            RESTORE->Text153->setText("FILE: " + QFileInfo(path).fileName());
            // The folder is remembered after a successful load and is where the next dialog
            // starts.
            ProjectDir = FolderOf(path);
            ReadProject(ini, *this);
        }
    }
    // A cancelled dialog never gets here, but a file that could not be read does. With neither
    // word in the view's name the current tab stays.
    const QString view = ComboBox2->currentText();
    if (view.contains("NORMAL"))
        TabControl3->setCurrentIndex(1);
    else if (view.contains("EXPERT"))
        TabControl3->setCurrentIndex(2);
}
