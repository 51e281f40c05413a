#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

#include "link/ini_file.h"
#include "link/interface_page.h"
#include "projects/factory_page.h"
#include "projects/project_information_page.h"
#include "workbench/main_window.h"
#include "workbench/program_folders.h"
#include "workbench/settings_read_rules.h"
#include "workbench/window_placement.h"

// The main window's part of registration.ini. The sections Chart and DebugIntern of the same file belong to the
// chart window and the debug console and are left as they are.

namespace {

const BoundsKeys WindowBoundsKeys{QStringLiteral("PrgFenster"), "left", "top", "width", "height"};

} // namespace

void TForm1::ConnectProgramSettings()
{
    DesktopGeometry = [] { return QGuiApplication::primaryScreen()->availableVirtualGeometry(); };
    SystemMessageBox = [](const QString &caption, const QString &text) {
        QMessageBox::information(nullptr, caption, text, QMessageBox::Ok);
    };
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &manager) { CommitSessionData(manager); });
}

// The user copy is read after the defaults; each of its keys is read with its literal default, so a key it lacks
// takes that default rather than the delivered value. The colours come only from the defaults, the last-used folders
// and the automatic serial numbers only from the user copy.
void TForm1::ReadSettings(const IniFile &ini, SettingsCopy copy)
{
    const bool user = copy == SettingsCopy::User;
    PlaceWindow(ini);
    if (!user) {
        BackgroundEndColour = ReadColour(ini, "Hintergrundfarbe", "Endfarbe", 0x60A643);
        BackgroundStartColour = ReadColour(ini, "Hintergrundfarbe", "Startfarbe", 0x60A643);
        FirmwareBoxColour = ReadColour(ini, "Sonderfarben", "Firmwarebox", 0xFFFFD700);
    }

    InterfacePage *page = TabItem11;
    SelectedInterface = ini.ReadString("SETTING", "PORT", {});
    page->Edit1->setText(ini.ReadString("SETTING", "txtEthernetIPAddress", "192.168.178.000"));
    page->NumberBox1->setValue(ini.ReadInteger("SETTING", "txtEthernetPort", 5000));
    RESTOREINFORMATION->Text237->setText(page->NumberBox1->text());
    // The sub-net is never written to the user copy, so only a value put there by hand replaces the delivered one.
    if (!user || ini.ValueExists("SETTING", "txtEthernetSubnet"))
        page->Text31->setText(ini.ReadString("SETTING", "txtEthernetSubnet", "255.255.255.000"));
    // Serial ports the system does not list, such as pseudo-terminals; the user copy's list replaces the delivered.
    if (!user || ini.ValueExists("SETTING", "ExtraPorts"))
        ExtraSerialPorts = ini.ReadString("SETTING", "ExtraPorts", {}).split(u',', Qt::SkipEmptyParts);
    ReadSideTools(ini, copy);
    // The program that installs a downloaded update; the user copy's path replaces the delivered one.
    if (!user || ini.ValueExists("SETTING", "Updater"))
        UpdaterProgram = ini.ReadString("SETTING", "Updater", {});
    if (const std::optional<Protocol> protocol = ReadProtocol(ini))
        (*protocol == Protocol::Udp ? page->RadioButton2 : page->RadioButton1)->setChecked(true);
    if (const std::optional<int> view = ReadViewItem(ini, copy))
        ComboBox2->setCurrentIndex(*view);
    if (const std::optional<int> language = ReadLanguageItem(ini))
        ComboBox3->setCurrentIndex(*language);

    if (user) {
        FirmwareDir = ini.ReadString("Pfade", "PfadLetzteBootloaderdatei", {});
        ProjectDir = ini.ReadString("Pfade", "PfadLetzteProjektdatei", {});
        PdfDir = ini.ReadString("Pfade", "PfadLetztePdfDatei", {});
        ChartDataDir = ini.ReadString("Pfade", "PfadLetzteChartDatei", {});
        TabItem18->CheckBox9->setChecked(ini.ReadBool("Intern", "SeriennrAutomatisch", false));
    }
}

// Bounds with a width and a height are taken when the window then lies on the desktop's work area; otherwise it is
// centred with its size. This holds for the delivered defaults too: no settings file may put the window off the
// screen or make it larger than the screen.
void TForm1::PlaceWindow(const IniFile &ini)
{
    const StoredBounds bounds = ReadBounds(ini, WindowBoundsKeys, {});
    if (bounds.Width > 0 && bounds.Height > 0)
        RestoreBounds(this, bounds, DesktopGeometry());
    if (ini.ReadBool("PrgFenster", "maximized", false))
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Writes the user copy key by key, so every other key of the file keeps its text, making its folder again when it
// went missing during the run; returns why that failed, empty when it did not.
QString TForm1::WriteUserSettings()
{
    IniFile ini(InternDir + "registration.ini");
    if (windowState() & Qt::WindowMaximized) {
        // The bounds of the last normal state stay in the file, so the window comes back maximized over them.
        ini.WriteBool("PrgFenster", "maximized", true);
    } else if (!(windowState() & Qt::WindowMinimized)) {
        WriteBounds(ini, WindowBoundsKeys, this);
        ini.WriteBool("PrgFenster", "maximized", false);
    }

    const InterfacePage *page = TabItem11;
    if (page->ComboBox1->currentIndex() >= 0)
        ini.WriteString("SETTING", "PORT", page->ComboBox1->currentText());
    ini.WriteString("SETTING", "txtEthernetIPAddress", page->Edit1->text());
    ini.WriteInteger("SETTING", "txtEthernetPort", page->NumberBox1->value());
    if (page->RadioButton1->isChecked())
        ini.WriteString("SETTING", "Protokoll", "TCP");
    if (page->RadioButton2->isChecked())
        ini.WriteString("SETTING", "Protokoll", "UDP");
    for (const char *view : {"MINIMUM", "NORMAL", "EXPERT"}) {
        if (ComboBox2->currentText().contains(view))
            ini.WriteString("TOOLSETTING", "View", view);
    }
    if (ComboBox3->currentText().contains("DEUTSCH"))
        ini.WriteString("TOOLSETTING", "Language", "DOKU DEUTSCH");
    if (ComboBox3->currentText().contains("ENGLISH"))
        ini.WriteString("TOOLSETTING", "Language", "DOCU ENGLISH");

    ini.WriteString("Pfade", "PfadLetzteBootloaderdatei", FirmwareDir);
    ini.WriteString("Pfade", "PfadLetzteProjektdatei", ProjectDir);
    ini.WriteString("Pfade", "PfadLetztePdfDatei", PdfDir);
    ini.WriteString("Pfade", "PfadLetzteChartDatei", ChartDataDir);
    ini.WriteBool("Intern", "SeriennrAutomatisch", TabItem18->CheckBox9->isChecked());
    return UpdateUserSettings(ini);
}
