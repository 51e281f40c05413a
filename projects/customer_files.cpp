/*
 * Moves the contact data of the GENERAL page to and from files: the installer's fields go to the
 * fixed Installateur.inst, the customer's to or from a .cus file picked in a dialog. The two
 * saving handlers first set their values on an IniFile, then pass it to Update.
 */
#include <QLineEdit>
#include <QPushButton>

#include "link/ini_file.h"
#include "projects/contact_data.h"
#include "workbench/file_dialog_folders.h"
#include "workbench/main_window.h"
#include "workbench/open_file_dialog.h"
#include "workbench/save_file_dialog.h"

namespace {

// Writes the file; a failure is told, never passed over as a success.
void Update(const IniFile &ini)
{
    if (QString error; !ini.UpdateFile(&error))
        ShowFileNotSaved(ini.FileName(), error);
}

} // namespace

void TForm1::Button50Click()
{
    IniFile ini(InternDir + "Installateur.inst");
    for (const auto &[key, edit] : InstallerFields(*GENERAL))
        ini.WriteString("INSTALLATEUR", key, edit->text());
    Update(ini);
}

void TForm1::Button47Click()
{
    // Empty until a customer file has been loaded; StartFolder gets it together with InternDir.
    const QString lastFolder = LastCustomerFile.isEmpty() ? QString() : FolderOf(LastCustomerFile);
    const QString path = OpenDialog1({QStringLiteral("Customer auswählen:"), QStringLiteral("Customer data (*.cus)"),
                                      QStringLiteral("cus"), StartFolder(lastFolder, InternDir)});
    if (path.isEmpty())
        return;
    const IniFile ini(path);
    // Checked before anything is changed, so an unreadable file leaves the page, LastCustomerFile
    // and CustomerDataLoaded as they were.
    if (!ini.LoadError().isEmpty()) {
        ShowFileNotRead(path, ini.LoadError());
        return;
    }
    LastCustomerFile = path;
    CustomerDataLoaded = 1;
    ReadCustomerData(ini, *GENERAL, CustomerStore::CustomerFile);
}

void TForm1::Button48Click()
{
    const QString path = SaveDialog1({QStringLiteral("Dateiname eingeben:"), QStringLiteral("CUS-Datei (*.cus)"),
                                      QStringLiteral("cus"), InternDir, QStringLiteral("Customer_")});
    // An empty path ends the handler with nothing written.
    if (path.isEmpty())
        return;
    IniFile ini(path);
    WriteCustomerData(ini, *GENERAL, CustomerStore::CustomerFile);
    Update(ini);
}
