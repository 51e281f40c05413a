#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "firmware_transfer_fixture.h"
#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "link_fixture.h"
#include "recording/chart_window.h"
#include "test_files.h"
#include "workbench/exit_signals.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

// Runs the program's event loop with a step called every few milliseconds inside whatever loop is running then (a
// modal dialog's as well); returns the loop's exit code, or -1 when it did not end within the time.
int RunLoopWith(const std::function<void()> &step)
{
    QTimer steps;
    QObject::connect(&steps, &QTimer::timeout, step);
    steps.start(10);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QApplication::exit(-1); });
    limit.start(30000);
    return QApplication::exec();
}

// Starts the built program with its documents folder at documents, as from a desktop or a terminal: a signal that
// whatever started the test ignores (a background job ignores SIGINT) is not ignored by the program, which keeps
// such a signal ignored.
void StartProgram(QProcess &program, const QString &documents)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELANTOR_DOCUMENTS", documents);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("VELANTOR_PROGRAM_DIR");
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([] {
        for (const int caught : ExitSignals::Caught)
            std::signal(caught, SIG_DFL);
    });
    program.start(WORKBENCH_PROGRAM, {});
}

// Whether the running program has its own handler for the signal (the system's list of caught signals).
bool CatchesSignal(const QProcess &program, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

} // namespace

// The end of the program asked for by a signal: the real program, and the close inside the test where a window
// waits for an answer.
class ProgramExitTest : public QObject
{
    Q_OBJECT

private slots:
    // A logout, a shutdown, a closed terminal or Ctrl+C: the settings are kept as by the close button, and the program
    // ends normally. The documents folder of a new account does not exist yet, nor do its parents.
    void signalEndsTheRealProgramLikeItsCloseButton_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalEndsTheRealProgramLikeItsCloseButton()
    {
        QFETCH(int, signal);
        const QTemporaryDir home;
        const QString documents = home.filePath("new-account/Documents");
        const QString intern = documents + "/Ormix-Zuridizoda/Intern/";
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        StartProgram(program, documents);
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

        // The settings folder is made while the windows are created, after the signals are caught: a signal from
        // then on waits for the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(intern).isDir() || program.state() == QProcess::NotRunning, 60000);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(!QFileInfo::exists(intern + "registration.ini"));
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);

        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const IniFile settings(intern + "registration.ini");
        QVERIFY(settings.ValueExists("PrgFenster", "maximized"));
        QVERIFY(settings.ValueExists("SETTING", "txtEthernetIPAddress"));
        QVERIFY(settings.ValueExists("TOOLSETTING", "View"));
    }

    // A signal while a question waits: the question gets the answer of a close without a button, and the program
    // ends through the close: the chart window's settings are written and the controller link is closed, also with
    // the chart window open beside the question.
    void signalWhileAQuestionWaits_answersItAndCloses()
    {
        LinkFixture link;
        Form7->StopScript();
        QVERIFY(link.ConnectTcp());
        Form1->show();
        Form16->show();
        ExitSignals exitSignals;
        exitSignals.Watch(Form1);

        quint8 answer = 0;
        QTimer::singleShot(0,
                           [&] { answer = Form7->MyShow("QUESTION", "GO ON?", TForm7::AnswerNo | TForm7::AnswerYes); });
        bool raised = false;
        const int result = RunLoopWith([&] {
            if (!raised && Form7->isVisible()) {
                raised = true;
                // The second comes while the first one's close runs.
                raise(SIGTERM);
                raise(SIGTERM);
            }
        });

        QCOMPARE(result, 0);
        QCOMPARE(answer, quint8(TForm7::AnswerNo));
        QVERIFY(!Form1->isVisible());
        QCOMPARE(IniFile(Form1->InternDir + "registration.ini").ReadInteger("Chart", "dummy", 0), 1);
        QTRY_COMPARE(link.Controller.TcpConnections(), 0);
    }

    // A firmware upload that is cut leaves the controller without a whole firmware: a signal during it, also while the
    // close's refusal waits for its OK or a second signal comes, lets the upload end, however it ends, and then ends
    // the program by itself, with the settings kept.
    void signalDuringAnUpload_endsTheProgramOnceTheUploadHasEnded_data()
    {
        QTest::addColumn<bool>("closedFirst");
        QTest::addColumn<int>("closedAtBlock"); // the boot loader's end of the link; 0: the upload completes
        QTest::newRow("signal alone") << false << 0;
        QTest::newRow("signal while the close's refusal waits") << true << 0;
        QTest::newRow("the upload fails") << false << 20;
    }
    void signalDuringAnUpload_endsTheProgramOnceTheUploadHasEnded()
    {
        QFETCH(bool, closedFirst);
        QFETCH(int, closedAtBlock);
        TransferFixture fixture(BootTransport::Tcp);
        QVERIFY(fixture.Connect());
        if (closedAtBlock > 0)
            fixture.Server.BootLoader.CloseAtBlock(closedAtBlock);
        const QByteArray image = FirmwareImage(40 * 128);
        QVERIFY(fixture.RequestStart(image));
        Form7->StopScript();
        Form1->show();
        Form16->show(); // the close keeps its settings
        ExitSignals exitSignals;
        exitSignals.Watch(Form1);
        Form1->StartFirmwareTransfer();

        int step = 0;
        QStringList notesSeen;
        const int result = RunLoopWith([&] {
            if (Form7->isVisible() && !notesSeen.contains(Form7->Text133->text()))
                notesSeen << Form7->Text133->text();
            switch (step) {
            case 0:
                if (fixture.Server.BootLoader.Transmissions() < 3)
                    break;
                if (closedFirst)
                    QTimer::singleShot(0, [] { Form1->close(); });
                step = 1;
                break;
            case 1:
                if (closedFirst && !Form7->isVisible())
                    break;
                raise(SIGTERM);
                raise(SIGTERM);
                step = 2;
                break;
            }
        });

        QCOMPARE(result, 0);
        QCOMPARE(step, 2);
        QCOMPARE(Form1->FwUploadState, quint8(0));
        if (closedAtBlock > 0) {
            QCOMPARE(fixture.Status(), QString("INTERFACE CLOSED - PLEASE CONNECT TO CONTROLLER"));
        } else {
            QCOMPARE(fixture.Server.BootLoader.Eots(), 1);
            QCOMPARE(fixture.Server.BootLoader.Image(), PaddedImage(image));
            QCOMPARE(fixture.Status(), QString("FIRMWARE COMPLETELY TRANSFERRED"));
        }
        // A signal asks no question of its own: the only note is the refusal of the user's close.
        QCOMPARE(notesSeen, closedFirst ? QStringList{"FIRMWAREUPLOAD ACTIVE - PLEASE WAIT OR CANCEL FIRMWAREUPLOAD."}
                                        : QStringList());
        QVERIFY(!Form1->isVisible());
        QCOMPARE(IniFile(Form1->InternDir + "registration.ini").ReadInteger("Chart", "dummy", 0), 1);
    }

    // Settings that cannot be saved: an end asked by a signal waits on no note, so it ends at once (the note of the
    // start is closed as well) and tells the reason and the folder on standard error, also to a second signal.
    void signalWithUnsaveableSettings_endsAndTellsWhyOnStandardError()
    {
        const QTemporaryDir home;
        WriteBytes(home.filePath("Documents"), "a file where the documents folder belongs");
        QProcess program;
        StartProgram(program, home.filePath("Documents"));
        QVERIFY(QTest::qWaitFor([&] { return CatchesSignal(program, SIGTERM); }, 60000));
        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QCOMPARE(::kill(pid_t(program.processId()), SIGINT), 0);

        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString intern = home.filePath("Documents") + "/Ormix-Zuridizoda/Intern/";
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(errors.contains("INFORMATION 4: No write permissions in the path:\n\"" + intern + "\"\n"),
                 qPrintable(errors));
        QVERIFY2(errors.contains("Not a directory"), qPrintable(errors));
    }

    // Where the user's close cannot save the settings, the end's note waits for its OK after the event loop has
    // ended; a signal then closes it, also one that came just before the note showed, and the program ends.
    void signalAroundTheEndsNote_closesIt_data()
    {
        QTest::addColumn<bool>("beforeTheNote");
        QTest::newRow("while the note waits") << false;
        QTest::newRow("just before the note shows") << true;
    }
    void signalAroundTheEndsNote_closesIt()
    {
        QFETCH(bool, beforeTheNote);
        TestWindows windows;
        Form7->StopScript();
        QVERIFY(QDir(Form1->InternDir).removeRecursively());
        WriteBytes(QDir::cleanPath(Form1->InternDir), "a file where the settings folder belongs");
        Form1->show();
        ExitSignals exitSignals;
        exitSignals.Watch(Form1);
        QTimer::singleShot(0, [] { Form1->close(); });
        QCOMPARE(RunLoopWith([] {}), 0);
        if (beforeTheNote) {
            raise(SIGTERM);
            QCoreApplication::processEvents();
        }

        // The system's own message box, as the program shows it.
        QString shown;
        Form1->SystemMessageBox = [&shown, real = Form1->SystemMessageBox](const QString &caption,
                                                                           const QString &text) {
            shown = caption;
            real(caption, text);
        };
        QTimer steps;
        QObject::connect(&steps, &QTimer::timeout, [&] {
            if (!beforeTheNote && QApplication::activeModalWidget()) {
                steps.stop();
                raise(SIGTERM);
            }
        });
        steps.start(10);
        DestroyWindows();
        QCOMPARE(shown, QString("INFORMATION 4"));
    }
};

QTEST_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
