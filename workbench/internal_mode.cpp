#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

#include "link/ini_file.h"
#include "projects/factory_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/tab_visibility.h"

namespace {

// The lists hold up to 30 entries, idents "1" to "30"; gaps are skipped.
void FillList(QComboBox *list, const IniFile &ini, const QString &section)
{
    list->clear();
    for (int n = 1; n <= 30; ++n) {
        const QString value = ini.ReadString(section, QString::number(n), {});
        if (!value.isEmpty())
            list->addItem(value);
    }
}

} // namespace

// The factory mode of production, switched on for the whole run by the marker file beside the program. Only the
// program's own folder counts: the documents folders are the user's to write.
void TForm1::EnterInternalMode(const QString &markerFile)
{
    // The registry value of the Windows build, in the platform's own settings store; written once, never read.
    QSettings registry(QSettings::NativeFormat, QSettings::UserScope, "Ormix", "Velantor");
    if (registry.isWritable() && registry.value("Exepfad").toString().isEmpty()) {
        registry.setValue("Exepfad", ProgramDir + "velantor");
        registry.sync();
    }

    SetTabVisible(TabControl2, TabItem18, true);
    TabItem8->Button108->setVisible(true);

    const IniFile marker(markerFile);
    SerialNumberFilePath = marker.ReadString("ControllerseriennummernPfad", "1", {});
    HardwareVersionListPath = marker.ReadString("ControllerlisteHardwareversionPfad", "1", {});
    const bool listPresent = !HardwareVersionListPath.isEmpty() && QFileInfo(HardwareVersionListPath).isFile();
    const IniFile lists(listPresent ? HardwareVersionListPath : markerFile);
    FillList(TabItem18->ComboBox4, lists, "Controllerliste");
    FillList(TabItem18->ComboBox5, lists, "Hardwareversion");
}
