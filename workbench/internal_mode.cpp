#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

#include "link/ini_file.h"
#include "projects/factory_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/tab_visibility.h"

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
    TabItem18->FillLists(lists);
}
