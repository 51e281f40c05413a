#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "captured_standard_error.h"
#include "firmware_transfer_fixture.h"
#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "link_fixture.h"
#include "program_under_test.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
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
    QProcessEnvironment environment = ProgramEnvironment(documents);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([] {
        for (const int caught : ExitSignals::Caught)
            std::signal(caught, SIG_DFL);
    });
    program.start(WORKBENCH_PROGRAM, {});
}

// How the end of the program is asked for from outside: a signal, or the desktop session's Die, which Qt's session
// management hands to the application as a quit event, sent at once.
enum class EndAsk {
    Signal,
    SessionDie,
};

void AskToEnd(EndAsk how)
{
    if (how == EndAsk::Signal) {
        raise(SIGTERM);
        return;
    }
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
}

// Where the settings cannot be saved: a file stands where the settings folder belongs.
void MakeSettingsUnsaveable()
{
    QVERIFY(QDir(Form1->InternDir).removeRecursively());
    WriteBytes(QDir::cleanPath(Form1->InternDir), "a file where the settings folder belongs");
}

// Whether the running program has its own handler for the signal (the system's list of caught signals). Between its
// fork and its start the child is still the test, whose handlers it carries (QtTest has some of its own).
bool CatchesSignal(const QProcess &program, int signal)
{
    const QString executable = QStringLiteral("/proc/%1/exe").arg(program.processId());
    if (QFileInfo(executable).canonicalFilePath() != QFileInfo(WORKBENCH_PROGRAM).canonicalFilePath())
        return false;
    return (ProcessStatusField(program, "SigCgt").toULongLong(nullptr, 16) >> (signal - 1)) & 1;
}

} // namespace

// The end of the program asked for by a signal or by the desktop session: the real program, and the close inside the
// test where a window waits for an answer.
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
        QVERIFY(HoldsTheMainWindowSettings(intern + "registration.ini"));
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

    // A signal or a logout while the program starts, before its event loop runs: the program starts all the same and
    // then ends through its close, unattended.
    void endAskedWhileTheProgramStarts_endsItOnceItsLoopRuns_data()
    {
        QTest::addColumn<EndAsk>("how");
        QTest::newRow("signal") << EndAsk::Signal;
        QTest::newRow("logout") << EndAsk::SessionDie;
    }
    void endAskedWhileTheProgramStarts_endsItOnceItsLoopRuns()
    {
        QFETCH(EndAsk, how);
        TestWindows windows;
        ExitSignals exitSignals;
        AskToEnd(how);
        Form16->show(); // the close keeps its settings
        Form1->show();
        exitSignals.Watch(Form1);

        QCOMPARE(RunLoopWith([] {}), 0);
        QVERIFY(!Form1->isVisible());
        QVERIFY(Form1->UnattendedExit);
        QCOMPARE(IniFile(Form1->InternDir + "registration.ini").ReadInteger("Chart", "dummy", 0), 1);
    }

    // A firmware upload that is cut leaves the controller without a whole firmware: a signal or a logout during it,
    // also while the close's refusal waits for its OK or the ask comes twice, lets the upload end, however it ends,
    // and then ends the program by itself, with the settings kept.
    void endAskedDuringAnUpload_endsTheProgramOnceTheUploadHasEnded_data()
    {
        QTest::addColumn<EndAsk>("how");
        QTest::addColumn<bool>("closedFirst");
        QTest::addColumn<int>("closedAtBlock"); // the boot loader's end of the link; 0: the upload completes
        QTest::newRow("signal alone") << EndAsk::Signal << false << 0;
        QTest::newRow("signal while the close's refusal waits") << EndAsk::Signal << true << 0;
        QTest::newRow("the upload fails") << EndAsk::Signal << false << 20;
        QTest::newRow("logout alone") << EndAsk::SessionDie << false << 0;
        QTest::newRow("logout while the close's refusal waits") << EndAsk::SessionDie << true << 0;
    }
    void endAskedDuringAnUpload_endsTheProgramOnceTheUploadHasEnded()
    {
        QFETCH(EndAsk, how);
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
                step = 2;
                AskToEnd(how);
                AskToEnd(how);
                break;
            }
        });

        QCOMPARE(result, 0);
        QCOMPARE(step, 2);
        QCOMPARE(Form1->FwUploadState, quint8(0));
        if (closedAtBlock > 0) {
            QCOMPARE(fixture.Status(), QString("INTERFACE CLOSED - PLEASE CONNECT TO CONTROLLER"));
        } else {
            // The end came right after the last block's ACK: the boot loader reads the EOT from the closed link.
            QTRY_COMPARE(fixture.Server.BootLoader.Eots(), 1);
            QCOMPARE(fixture.Server.BootLoader.Image(), PaddedImage(image));
            QCOMPARE(fixture.Status(), QString("FIRMWARE COMPLETELY TRANSFERRED"));
        }
        // The ask shows no note of its own: the only note is the refusal of the user's close.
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
        const auto pid = pid_t(program.processId());
        QCOMPARE(::kill(pid, SIGTERM), 0);
        QCOMPARE(::kill(pid, SIGINT), 0);

        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString intern = home.filePath("Documents") + "/Ormix-Zuridizoda/Intern/";
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(errors.contains(SettingsNotSavedLines(intern)), qPrintable(errors));
        QVERIFY2(errors.contains("Not a directory"), qPrintable(errors));
    }

    // Signals from the program's first moments to its last, as from a closed terminal or a session that insists: the
    // first ends the program through its close once the event loop runs, and none kills it, also while the application
    // is built or after the windows are gone.
    void signalsFromTheStartToTheEnd_endTheProgramNormally()
    {
        const QTemporaryDir home;
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        StartProgram(program, home.filePath("Documents"));
        QVERIFY(QTest::qWaitFor([&] { return CatchesSignal(program, SIGTERM); }, 60000));
        // Until the program has ended, however it ends. Its id is taken once: QProcess gives 0 for an ended program,
        // which as kill()'s target is the test's own process group.
        const auto pid = pid_t(program.processId());
        while (program.state() != QProcess::NotRunning) {
            ::kill(pid, SIGTERM);
            program.waitForFinished(2);
        }

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const IniFile settings(home.filePath("Documents") + "/Ormix-Zuridizoda/Intern/registration.ini");
        QVERIFY(settings.ValueExists("SETTING", "txtEthernetIPAddress"));
    }

    // Where the user's close cannot save the settings, the end's note waits for its OK after the event loop has
    // ended. A signal or a logout then closes it, and the note's text, which nobody read, goes to standard error; after
    // a signal that came just before, the note is not shown at all.
    void endAskedAroundTheEndsNote_closesItAndKeepsItsText_data()
    {
        QTest::addColumn<EndAsk>("how");
        QTest::addColumn<bool>("beforeTheNote");
        QTest::newRow("signal while the note waits") << EndAsk::Signal << false;
        QTest::newRow("signal just before the note shows") << EndAsk::Signal << true;
        QTest::newRow("logout while the note waits") << EndAsk::SessionDie << false;
    }
    void endAskedAroundTheEndsNote_closesItAndKeepsItsText()
    {
        QFETCH(EndAsk, how);
        QFETCH(bool, beforeTheNote);
        TestWindows windows;
        Form7->StopScript();
        MakeSettingsUnsaveable();
        const QString intern = Form1->InternDir;
        Form1->show();
        ExitSignals exitSignals;
        exitSignals.Watch(Form1);
        QTimer::singleShot(0, [] { Form1->close(); });
        QCOMPARE(RunLoopWith([] {}), 0);
        if (beforeTheNote) {
            AskToEnd(how);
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
                AskToEnd(how);
            }
        });
        steps.start(10);
        CapturedStandardError errors;
        DestroyWindows();
        QCOMPARE(shown, beforeTheNote ? QString() : QString("INFORMATION 4"));
        const QString told = errors.Text();
        QVERIFY2(told.contains(SettingsNotSavedLines(intern) + "Not a directory\n"), qPrintable(told));
    }

    // A note that an end from outside closes unread, of the program's message window or the system's message box:
    // its caption and text go to standard error.
    void endClosesAWaitingNote_tellsItOnStandardError_data()
    {
        QTest::addColumn<EndAsk>("how");
        QTest::addColumn<bool>("systemBox");
        QTest::newRow("signal, message window") << EndAsk::Signal << false;
        QTest::newRow("logout, message window") << EndAsk::SessionDie << false;
        QTest::newRow("signal, system message box") << EndAsk::Signal << true;
    }
    void endClosesAWaitingNote_tellsItOnStandardError()
    {
        QFETCH(EndAsk, how);
        QFETCH(bool, systemBox);
        TestWindows windows;
        Form7->StopScript();
        Form1->show();
        ExitSignals exitSignals;
        exitSignals.Watch(Form1);
        const QString text = QStringLiteral("THE UPDATER WAS NOT FOUND:\n\r\"/opt/velantor/updater\"");
        QTimer::singleShot(0, [&text, systemBox] {
            if (systemBox)
                Form1->SystemMessageBox("INFORMATION 5", text);
            else
                Form7->MyShow("INFORMATION 5", text, TForm7::AnswerOk);
        });
        CapturedStandardError errors;

        bool asked = false;
        QCOMPARE(RunLoopWith([&] {
                     if (!asked && QApplication::activeModalWidget()) {
                         asked = true;
                         AskToEnd(how);
                     }
                 }),
                 0);
        QVERIFY(asked);
        const QString told = errors.Text();
        QVERIFY2(told.contains("INFORMATION 5: THE UPDATER WAS NOT FOUND:\n\"/opt/velantor/updater\"\n"),
                 qPrintable(told));
    }

    // The person's close was taken, but the handler that closed still runs events (as a protocol's conversion does),
    // and the session ends meanwhile: that end is the session's all the same, so the settings that cannot be saved
    // are told on standard error, not in a note that would hold the logout.
    void logoutWhileTheClosingHandlerRunsEvents_endsUnattended()
    {
        TestWindows windows;
        Form7->StopScript();
        MakeSettingsUnsaveable();
        const QString intern = Form1->InternDir;
        QStringList systemMessages;
        Form1->SystemMessageBox = [&](const QString &caption, const QString &) { systemMessages << caption; };
        Form1->show();
        ExitSignals exitSignals;
        exitSignals.Watch(Form1);
        QTimer::singleShot(0, [] {
            Form1->close();
            QTimer::singleShot(0, [] { AskToEnd(EndAsk::SessionDie); });
            for (int i = 0; i < 10; ++i)
                QCoreApplication::processEvents();
        });
        QCOMPARE(RunLoopWith([] {}), 0);
        CapturedStandardError errors;
        DestroyWindows();
        QCOMPARE(systemMessages, QStringList());
        const QString told = errors.Text();
        QVERIFY2(told.contains(SettingsNotSavedLines(intern)), qPrintable(told));
    }

    // The person closes the program while the debug console's settings cannot be saved: its note shows once, although
    // the console is closed once more as the program ends. Where a signal closes it unanswered, its text goes to
    // standard error.
    void closeWithTheConsolesSettingsUnsaveable_showsItsNoteOnce_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered with OK") << true;
        QTest::newRow("closed by a signal") << false;
    }
    void closeWithTheConsolesSettingsUnsaveable_showsItsNoteOnce()
    {
        QFETCH(bool, answered);
        TestWindows windows;
        // The person's OK comes from the script, which also keeps every note asked for; a signal closes a real one.
        if (answered)
            Form7->ScriptAnswers({TForm7::AnswerOk});
        else
            Form7->StopScript();
        Form19->show(); // its settings are read, so the close writes them
        MakeSettingsUnsaveable();
        QStringList systemMessages;
        Form1->SystemMessageBox = [&](const QString &caption, const QString &) { systemMessages << caption; };
        Form1->show();
        ExitSignals exitSignals;
        exitSignals.Watch(Form1);
        QTimer::singleShot(0, [] { Form1->close(); });
        CapturedStandardError errors;

        QStringList notes;
        QCOMPARE(RunLoopWith([&] {
                     if (!answered && Form7->isVisible() && notes.isEmpty()) {
                         notes << Form7->Text133->text();
                         raise(SIGTERM);
                     }
                 }),
                 0);
        for (const TForm7::ShownMessage &shown : std::as_const(Form7->Shown))
            notes << shown.Text;
        const QString console = QStringLiteral("THE SETTINGS OF DEBUG INTERN COULD NOT BE SAVED:\n%1\nNot a directory")
                                    .arg(QDir::toNativeSeparators(Form1->InternDir + "registration.ini"));
        QCOMPARE(notes, QStringList{console});
        QVERIFY(!Form7->isVisible());
        QCOMPARE(errors.Text().contains("INFORMATION: " + console + "\n"), !answered);
        DestroyWindows();
        QCOMPARE(systemMessages, answered ? QStringList{"INFORMATION 4"} : QStringList());
    }
};

QTEST_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
