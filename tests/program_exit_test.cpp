#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "link_fixture.h"
#include "recording/chart_window.h"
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

int VisibleMessageWindows()
{
    int visible = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        visible += window->isVisible() && qobject_cast<const TForm7 *>(window);
    return visible;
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELANTOR_DOCUMENTS", documents);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("VELANTOR_PROGRAM_DIR");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Started as from a desktop or a terminal: a signal that whatever started the test ignores (a background job
        // ignores SIGINT) is not ignored by the program, which keeps such a signal ignored.
        program.setChildProcessModifier([] {
            for (const int caught : ExitSignals::Caught)
                std::signal(caught, SIG_DFL);
        });
        program.start(WORKBENCH_PROGRAM, {});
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

    // The close is refused while a firmware upload runs, with its note: a signal while that note waits is the same
    // request, not a second close. After the upload a later signal ends the program.
    void signalDuringARefusedClose_isNotASecondClose()
    {
        TestWindows windows;
        Form7->StopScript();
        Form1->show();
        Form1->FwUploadState = 10;
        ExitSignals exitSignals;
        exitSignals.Watch(Form1);

        int step = 0;
        int waits = 0;
        int notesWhileRefused = 0;
        bool openAfterRefusal = false;
        const int result = RunLoopWith([&] {
            switch (step) {
            case 0:
                raise(SIGTERM);
                step = 1;
                break;
            case 1:
                if (Form7->isVisible()) {
                    raise(SIGTERM);
                    step = 2;
                }
                break;
            case 2:
                // A few turns of the loop, so that the second signal has been read.
                if (++waits < 5)
                    break;
                notesWhileRefused = VisibleMessageWindows();
                Form7->Button1->click();
                step = 3;
                break;
            case 3:
                openAfterRefusal = Form1->isVisible();
                Form1->FwUploadState = 0;
                raise(SIGTERM);
                step = 4;
                break;
            }
        });

        QCOMPARE(result, 0);
        QCOMPARE(notesWhileRefused, 1);
        QCOMPARE(Form7->Text133->text(), QString("FIRMWAREUPLOAD ACTIVE - PLEASE WAIT OR CANCEL FIRMWAREUPLOAD."));
        QVERIFY(openAfterRefusal);
        QVERIFY(!Form1->isVisible());
    }
};

QTEST_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
