#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "workbench/exit_signals.h"
#include "workbench/main_window.h"
#include "workbench/program_folders.h"
#include "workbench/splash_window.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

int main(int argc, char *argv[])
{
    // First of all: building the application takes a while, and a signal meanwhile must end the program through its
    // close once the loop runs, not kill it.
    ExitSignals::Catch();
    QApplication application(argc, argv);
    application.setApplicationName("Velantor");
    application.setOrganizationName("Ormix");
    ExitSignals exitSignals;

    // The splash is a courtesy: whatever goes wrong with it, the start goes on without it.
    try {
        Form20 = new TForm20(ProgramFolders::FromEnvironment().ProgramDir + "Bilder/Logo.jpg");
        Form20->show();
        QApplication::processEvents();
    } catch (const std::exception &) {
    }

    CreateWindows();
    // Saved bounds, read when the window is shown, take the place of this size.
    Form1->resize(FirstStartSize(Form1->size(), Form1->minimumSize(), Form1->screen()->availableGeometry()));
    Form1->show();
    // The timers of the link and the chart run from the start to the end of the program, whether or not their windows
    // are shown (tests drive their ticks themselves); the debug console starts its own while it has work.
    Form1->Timer1->start();
    Form1->Timer2->start();
    Form16->Timer1->start();
    exitSignals.Watch(Form1);
    const int result = QApplication::exec();
    DestroyWindows();
    delete Form20;
    Form20 = nullptr;
    return result;
}
