// The program as a desktop session runs it, in the middle of a firmware upload: its windows and its end from outside
// (signals, the session's save and end) as its own start makes them, the main window on the display of the
// environment, and a 60 KB image going over TCP into the fake boot loader of this process. With the argument
// "pending-start" the person has just pressed START: the start's countdown runs from the session's first save on, so
// that the save finds it pending however loaded the machine is.
// For the session end test, which starts it and reads on its standard output:
//   "DOCUMENTS <folder>" at once: the documents folder, which the test removes where the program could not;
//   "UPLOADING" once the first blocks went through, or "START PENDING" once START was pressed;
//   "EOT <ms>" when the boot loader takes the end of the transfer, in ms of the steady clock that
//   QDeadlineTimer::current() reads;
//   once the program has ended: "STATUS <the upload's status line>", "IMAGE WHOLE" or "IMAGE CUT", and
//   "SETTINGS WRITTEN" or "SETTINGS MISSING".
// The line "CLOSE" on its standard input presses the main window's close, as the person would.
// Its exit code is that of its event loop.
#include <QApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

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

// Presses the main window's close for each line "CLOSE" that the test writes.
void TakeCloses(QSocketNotifier &input)
{
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char bytes[64];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            input.setEnabled(false);
            return;
        }
        if (QByteArray(bytes, count).contains("CLOSE"))
            Form1->close();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    ExitSignals::Catch();
    QApplication application(argc, argv);
    ExitSignals exitSignals;
    const bool pendingStart = application.arguments().contains(QStringLiteral("pending-start"));
    // Connected before the windows, so that it runs before the main window's own handler of the save.
    if (pendingStart)
        QObject::connect(&application, &QGuiApplication::commitDataRequest, [] { Form1->Timer2->start(); });
    TransferFixture fixture(BootTransport::Tcp);
    Tell("DOCUMENTS " + fixture.Windows.DocumentsDir());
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
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    TakeCloses(input);

    Form1->show();
    exitSignals.Watch(Form1);
    if (pendingStart) {
        Tell(QStringLiteral("START PENDING"));
    } else {
        uploading.start(10);
        // As the countdown does when it runs out.
        Form1->FwUploadStartDelay = 0;
        Form1->StartFirmwareTransfer();
    }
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
