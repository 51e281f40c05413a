// The program as a desktop session runs it, in the middle of a firmware upload: its windows and its end from outside
// (signals, the session's save and end) as its own start makes them, the main window on the display of the
// environment, and a 60 KB image going over TCP into the fake boot loader of this process. For the session end test,
// which starts it and reads on its standard output:
//   "UPLOADING" once the first blocks went through;
//   "EOT <ms>" when the boot loader takes the end of the transfer, in ms of the steady clock that
//   QDeadlineTimer::current() reads;
//   once the program has ended: "STATUS <the upload's status line>", "IMAGE WHOLE" or "IMAGE CUT", and
//   "SETTINGS WRITTEN" or "SETTINGS MISSING".
// Its exit code is that of its event loop.
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <cstdio>

#include "firmware_transfer_fixture.h"
#include "link/message_dialog.h"
#include "program_under_test.h"
#include "workbench/exit_signals.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

void Tell(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    ExitSignals::Catch();
    QApplication application(argc, argv);
    ExitSignals exitSignals;
    TransferFixture fixture(BootTransport::Tcp);
    const QByteArray image = FirmwareImage(60 * 1024);
    if (!fixture.Connect() || !fixture.RequestStart(image)) {
        Tell(QStringLiteral("NO START"));
        return 2;
    }
    // From here on a note waits for its answer, as in the program.
    Form7->StopScript();
    FakeBootLoader &bootLoader = fixture.Server.BootLoader;
    QObject::connect(&bootLoader, &FakeBootLoader::EotTaken,
                     [] { Tell(QStringLiteral("EOT %1").arg(QDeadlineTimer::current().deadline())); });
    QTimer uploading;
    QObject::connect(&uploading, &QTimer::timeout, [&] {
        if (bootLoader.Transmissions() < 3)
            return;
        uploading.stop();
        Tell(QStringLiteral("UPLOADING"));
    });
    uploading.start(10);

    Form1->show();
    exitSignals.Watch(Form1);
    Form1->StartFirmwareTransfer();
    const int result = QApplication::exec();

    Tell("STATUS " + fixture.Status());
    Tell(bootLoader.Image() == PaddedImage(image) && bootLoader.Eots() == 1 ? QStringLiteral("IMAGE WHOLE")
                                                                            : QStringLiteral("IMAGE CUT"));
    const QString settings = Form1->InternDir + "registration.ini";
    DestroyWindows();
    Tell(HoldsTheMainWindowSettings(settings) ? QStringLiteral("SETTINGS WRITTEN")
                                              : QStringLiteral("SETTINGS MISSING"));
    return result;
}
