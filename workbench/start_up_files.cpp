#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "link/ini_file.h"
#include "link/list_file.h"
#include "link/routines.h"
#include "projects/contact_data.h"
#include "projects/project_general_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/editor_items.h"
#include "workbench/home_page.h"
#include "workbench/main_window.h"

namespace {

// The firmware-check script of the maker's web server. No real host is known: the address is a setting of
// link.ini, and this example host stands in until the real one is entered there.
const QString BuiltInFirmwareCheckUrl = QStringLiteral("http://www.velantor.example/velantor/check_fw.php");

// The first of the files that exists; empty when none does.
QString FirstPresent(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

void ShowPicture(QLabel *image, const QString &path)
{
    if (!path.isEmpty())
        image->setPixmap(QPixmap(path));
}

} // namespace

void TForm1::ReadContactTexts(const QString &path)
{
    const IniFile ini(path);
    setWindowTitle(ini.ReadString("Application", "NameMenueleiste", {}));
    HomePage *home = TabItem1;
    const struct
    {
        const char *key;
        QLabel *text;
    } contact[] = {{"Ueberschrift1", home->Text9},  {"Telefon1", home->Text2},      {"Fax1", home->Text79},
                   {"Email1", home->Text81},        {"Zusatzzeile1", home->Text82}, {"Ueberschrift2", home->Text3},
                   {"Email2", home->Text5},         {"Telefon2", home->Text7},      {"Zusatzzeile2", home->Text8},
                   {"Ueberschrift3", home->Text10}, {"Zeile1", home->Text11},       {"Zeile2", home->Text13},
                   {"Zeile3", home->Text15},        {"WebAdr", home->Text12},       {"Videotext", home->Text85}};
    for (const auto &[key, text] : contact)
        text->setText(ini.ReadString("Contact", key, {}));
    if (!ini.ReadBool("Contact", "VideosymbolSichtbar", false))
        home->Image4->setVisible(false);
    VideoLink = ini.ReadString("Contact", "Videolink", {});
}

void TForm1::ReadLinks(const QString &path)
{
    const IniFile ini(path);
    const struct
    {
        const char *section;
        const char *key;
        QString *link;
    } links[] = {{"Links", "HomeSoftwareVersion", &SoftwareDownloadLink},
                 {"Links", "ControllerGeneralBildlink", &ControllerImageLink},
                 {"Links", "HowToAndSupportVideos", &SupportVideosLink},
                 {"Links", "FirmwaredownloadOrmixWebsite", &FirmwareWebsiteLink},
                 {"Doku", "para_dokument", &ParaDocUrl},
                 {"Doku", "para_dokument_en", &ParaDocUrlEn},
                 {"Doku", "para_vaskor_dokument", &ParaVaskorDocUrl},
                 {"Doku", "para_vaskor_dokument_en", &ParaVaskorDocUrlEn},
                 {"Doku", "doku_dokument", &DokuDocUrl},
                 {"Doku", "doku_dokument_en", &DokuDocUrlEn},
                 {"Doku", "help_dokument", &HelpDocUrl},
                 {"Doku", "help_dokument_en", &HelpDocUrlEn}};
    for (const auto &[section, key, link] : links)
        *link = ini.ReadString(section, key, {});
    FirmwareCheckUrl = ini.ReadString("Links", "FirmwareCheck", BuiltInFirmwareCheckUrl);
}

void TForm1::ReadInstaller(const QString &path)
{
    const IniFile ini(path);
    for (const auto &[key, edit] : InstallerFields(*GENERAL))
        edit->setText(ini.ReadString("INSTALLATEUR", key, {}));
}

void TForm1::LoadStartPictures()
{
    const QString pictures = ProgramDir + "Bilder/";
    if (QFileInfo::exists(pictures + "Logo.jpg")) {
        const QPixmap logo(pictures + "Logo.jpg");
        Image1->setPixmap(logo.isNull() ? logo : logo.scaledToHeight(Image1->height(), Qt::SmoothTransformation));
    }
    // The logo keeps its proportions at the height of the top panel's place for it.
    if (const QPixmap held = Image1->pixmap(); !held.isNull())
        Image1->setFixedWidth(qRound(double(Image1->height()) * held.width() / held.height()));
    ShowPicture(TabItem1->Image2, FirstPresent({pictures + "Home_1.png", pictures + "Home_1.jpg"}));
    ShowPicture(GENERAL->Image5, FirstPresent({pictures + "Register_1.png", pictures + "Register_1.jpg"}));
}

// The prepared commands replace the list; the command line keeps its text.
void TForm1::LoadCommandList(const QString &path)
{
    ReplaceComboItems(TabItem8->ComboEdit15, ReadListLines(path));
}

// A finished update leaves its updater behind alone in UpdateTemp; a folder holding anything else is left as it is.
void TForm1::RemoveLeftOverUpdater()
{
    const QString folder = InternDir + "UpdateTemp/";
    const QString updater = folder + "VelantorUpdater.exe";
    if (QFileInfo::exists(updater) && CountFiles(folder) == 1)
        QFile::remove(updater);
}
