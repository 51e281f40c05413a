#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <X11/SM/SM.h>
#include <optional>

#include "fake_session_manager.h"
#include "program_under_test.h"
#include "test_files.h"
#include "virtual_display.h"

namespace {

// What a desktop session does before the logout that ends it.
enum class SessionStep {
    Checkpoint,      // a save while the session goes on, then its completion
    CancelledLogout, // a logout that another program cancels during its save
};

// Starts a program as a desktop session does: on its display, registered with its session manager, in the given
// environment otherwise.
void StartInSession(QProcess &program, const QString &path, QProcessEnvironment environment,
                    const VirtualDisplay &display, const FakeSessionManager &manager, const QStringList &arguments = {})
{
    display.AddTo(environment);
    environment.insert("SESSION_MANAGER", manager.Address());
    program.setProcessEnvironment(environment);
    program.start(path, arguments);
}

// The built program, with its documents folder at documents.
void StartProgram(QProcess &program, const VirtualDisplay &display, const FakeSessionManager &manager,
                  const QString &documents)
{
    StartInSession(program, WORKBENCH_PROGRAM, ProgramEnvironment(documents), display, manager);
}

// The rest of the uploading program's first whole line that begins with prefix (see uploading_program.cpp); nothing
// without one.
std::optional<QByteArray> Told(const QByteArray &output, const QByteArray &prefix)
{
    QList<QByteArray> lines = output.split('\n');
    lines.removeLast(); // still being written, or empty
    for (const QByteArray &line : lines) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return std::nullopt;
}

// When the boot loader took the end of the transfer; -1 before.
qint64 EotTime(const QByteArray &output)
{
    const std::optional<QByteArray> time = Told(output, "EOT ");
    return time ? time->toLongLong() : -1;
}

// How often the program's main thread has slept, waiting for something to do (the system's count of its voluntary
// context switches); 0 once it is gone.
qint64 Sleeps(const QProcess &program)
{
    return ProcessStatusField(program, "voluntary_ctxt_switches").toLongLong();
}

// What the program has done with the session manager, whose only client it is.
QStringList ProgramMessages(const FakeSessionManager &manager)
{
    const QList<SessionClient> clients = manager.Clients();
    return clients.size() == 1 ? clients[0].Messages : QStringList{QStringLiteral("<%1 clients>").arg(clients.size())};
}

// What a program has done with the session manager once it has registered: it answers the save of its local state that
// every new client gets.
const QStringList RegisteredMessages{"RegisterClient", "SaveYourselfDone(success)"};

// The session manager's time for an answer where a test shortens it once the program has registered (a start under
// the sanitizers on a loaded machine may take longer): far shorter than an upload, whose blocks go at the pace of the
// program's timer (about 8 s), and far longer than the program takes to keep its settings and ask for its turn.
constexpr int ShortSaveTimeoutMs = 3000;

// The uploading program's last words when the upload went through whole and the end kept the settings.
const QByteArray UploadedAndKept = "STATUS FIRMWARE COMPLETELY TRANSFERRED\nIMAGE WHOLE\nSETTINGS WRITTEN\n";

// The uploading program (see uploading_program.cpp) in a desktop session of its own: an X display and a session
// manager. What it tells on its standard output gathers in Output.
struct UploadInSession
{
    UploadInSession()
    {
        QObject::connect(&Program, &QProcess::readyReadStandardOutput,
                         [this] { Output += Program.readAllStandardOutput(); });
    }
    ~UploadInSession()
    {
        if (Program.state() != QProcess::NotRunning) {
            Program.kill();
            Program.waitForFinished(10000);
        }
        // Left behind where the program could not end normally.
        if (const QString documents = Documents(); !documents.isEmpty())
            QDir(documents).removeRecursively();
    }

    // Starts the program and waits until it has registered with the session manager and its upload is under way, or
    // its start pending; false when it did not come so far.
    bool Start(bool pendingStart)
    {
        if (Display.Name().isEmpty() || Manager.Address().isEmpty())
            return false;
        StartInSession(Program, UPLOADING_PROGRAM, QProcessEnvironment::systemEnvironment(), Display, Manager,
                       pendingStart ? QStringList{"pending-start"} : QStringList{});
        return Program.waitForStarted() &&
               QTest::qWaitFor([&] { return ProgramMessages(Manager) == RegisteredMessages; }, 60000) &&
               WaitToBeTold(pendingStart ? "START PENDING" : "UPLOADING", 60000);
    }

    // Waits until the program has told a line that begins with told, or has ended; whether it was told.
    bool WaitToBeTold(const QByteArray &told, int timeoutMs)
    {
        const auto toldYet = [&] { return Told(Output, told).has_value(); };
        return QTest::qWaitFor([&] { return toldYet() || Program.state() == QProcess::NotRunning; }, timeoutMs) &&
               toldYet();
    }

    // Waits for the upload's end and a while after it, long enough for a program that ends with its upload to have
    // ended; whether the program still runs.
    bool RunsOnAfterTheUpload()
    {
        if (!WaitToBeTold("EOT ", 120000))
            return false;
        QTest::qWait(2000);
        return Program.state() == QProcess::Running;
    }

    // Waits for the program's end; what it wrote on its standard error.
    QString WaitForEnd()
    {
        // Whether it ended is for EndedWell() to tell.
        [[maybe_unused]] const bool ended =
            QTest::qWaitFor([&] { return Program.state() == QProcess::NotRunning; }, 60000);
        return QString::fromLocal8Bit(Program.readAllStandardError());
    }

    // It has ended with exit code 0, the upload whole and the settings kept.
    bool EndedWell() const
    {
        return Program.state() == QProcess::NotRunning && Program.exitStatus() == QProcess::NormalExit &&
               Program.exitCode() == 0 && Output.contains(UploadedAndKept);
    }

    // The program's documents folder; empty before it has told it.
    QString Documents() const { return QString::fromLocal8Bit(Told(Output, "DOCUMENTS ").value_or(QByteArray())); }

    // The user copy of the program's settings.
    QString SettingsFile() const { return Documents() + "/Ormix-Zuridizoda/Intern/registration.ini"; }

    VirtualDisplay Display;
    FakeSessionManager Manager;
    QProcess Program;
    QByteArray Output;
};

} // namespace

// The end of a desktop session as a desktop brings it: the real program under an X display of its own, registered
// with a session manager that speaks XSMP.
class SessionEndTest : public QObject
{
    Q_OBJECT

private slots:
    // A logout saves the settings before the session manager ends the program, which may kill it instead; the program
    // then ends normally, and says goodbye to the session manager. Saves that did not end the session before change
    // nothing of that.
    void logout_keepsTheSettingsAndEndsTheProgram_data()
    {
        QTest::addColumn<QList<SessionStep>>("before");
        QTest::addColumn<bool>("saveable");
        QTest::newRow("nothing before") << QList<SessionStep>{} << true;
        QTest::newRow("a checkpoint before") << QList<SessionStep>{SessionStep::Checkpoint} << true;
        QTest::newRow("a cancelled logout before") << QList<SessionStep>{SessionStep::CancelledLogout} << true;
        // The start's note about the settings folder waits for its OK, which nobody gives.
        QTest::newRow("settings that cannot be saved")
            << QList<SessionStep>{SessionStep::Checkpoint, SessionStep::CancelledLogout} << false;
    }
    void logout_keepsTheSettingsAndEndsTheProgram()
    {
        QFETCH(QList<SessionStep>, before);
        QFETCH(bool, saveable);
        const VirtualDisplay display;
        QVERIFY(!display.Name().isEmpty());
        FakeSessionManager manager;
        QVERIFY(!manager.Address().isEmpty());
        const QTemporaryDir home;
        if (!saveable)
            WriteBytes(home.filePath("Documents"), "a file where the documents folder belongs");
        const QString intern = home.filePath("Documents/Ormix-Zuridizoda/Intern/");
        QProcess program;
        StartProgram(program, display, manager, home.filePath("Documents"));
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

        // The program registers while its application is built and answers the save of its local state that every
        // new client gets. The settings folder is made after the start's only pass through the events, behind the
        // splash: a message from then on waits for the event loop, with the main window there to keep the settings.
        QStringList expected = RegisteredMessages;
        QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(manager), expected, 60000);
        if (saveable) {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(intern).isDir() || program.state() == QProcess::NotRunning, 60000);
            QCOMPARE(program.state(), QProcess::Running);
            QVERIFY(!QFileInfo::exists(intern + "registration.ini"));
        }

        for (const SessionStep step : before) {
            manager.SaveYourself(SmSaveBoth, step == SessionStep::CancelledLogout, SmInteractStyleAny, false);
            expected << "SaveYourselfDone(success)";
            QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(manager), expected, 30000);
            if (step == SessionStep::Checkpoint)
                manager.SaveComplete();
            else
                manager.ShutdownCancelled();
        }
        manager.SaveYourself(SmSaveBoth, true, SmInteractStyleAny, false);
        expected << "SaveYourselfDone(success)";
        QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(manager), expected, 30000);
        QCOMPARE(HoldsTheMainWindowSettings(intern + "registration.ini"), saveable);
        QCOMPARE(program.state(), QProcess::Running);
        manager.Die();

        // The event loop goes on meanwhile: the session manager reads the goodbye.
        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 60000);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(errors));
        QCOMPARE(HoldsTheMainWindowSettings(intern + "registration.ini"), saveable);
        expected << "CloseConnection";
        QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(manager), expected, 10000);
        // Nobody answers during a session's save or its end: a failed save is told on standard error.
        QVERIFY2(errors.contains(SettingsNotSavedLines(intern)) != saveable, qPrintable(errors));
    }

    // A logout during a firmware upload: a cut upload leaves the controller without a whole firmware, so the program
    // keeps the settings at once and then interacts until the upload has ended, which stops the session manager's
    // time-out for its answer. A note that opens meanwhile is closed once the upload has ended, unread, and a start
    // that is still pending counts as the upload it starts. The Die after the answer ends the program.
    void logoutDuringAnUpload_answersOnceTheUploadHasEnded_data()
    {
        QTest::addColumn<bool>("pendingStart");
        QTest::addColumn<bool>("noteMeanwhile");
        QTest::newRow("outlasting the save time-out") << false << false;
        QTest::newRow("a note opened during the wait") << false << true;
        QTest::newRow("the start still pending") << true << false;
    }
    void logoutDuringAnUpload_answersOnceTheUploadHasEnded()
    {
        QFETCH(bool, pendingStart);
        QFETCH(bool, noteMeanwhile);
        UploadInSession session;
        QVERIFY2(session.Start(pendingStart), session.Output.constData());
        session.Manager.SaveTimeoutMs = ShortSaveTimeoutMs;

        const qint64 loggedOutAt = QDeadlineTimer::current().deadline();
        session.Manager.SaveYourself(SmSaveBoth, true, SmInteractStyleAny, false);
        QStringList expected = RegisteredMessages;
        expected << "InteractRequest(normal)";
        if (noteMeanwhile) {
            QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(session.Manager), expected, 30000);
            session.Program.write("CLOSE\n");
        }
        expected << "InteractDone"
                 << "SaveYourselfDone(success)";
        QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(session.Manager), expected, 120000);
        const qint64 answeredAt = session.Manager.Clients().constFirst().MessageTimesMs.last();
        session.Manager.Die();

        const QString errors = session.WaitForEnd();
        QVERIFY2(session.EndedWell(), qPrintable(errors + session.Output));
        const qint64 eotAt = EotTime(session.Output);
        QVERIFY2(eotAt > loggedOutAt, session.Output.constData());
        QCOMPARE_GE(answeredAt, eotAt);
        QCOMPARE_GT(answeredAt - loggedOutAt, ShortSaveTimeoutMs);
        QCOMPARE(errors.contains("INFORMATION: FIRMWAREUPLOAD ACTIVE - PLEASE WAIT OR CANCEL FIRMWAREUPLOAD.\n"),
                 noteMeanwhile);
        expected << "CloseConnection";
        QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(session.Manager), expected, 10000);
    }

    // A checkpoint (xfce's "Save session") allows no interaction and ends nothing: the program keeps its settings and
    // answers at once, the upload goes on, and the program stays in the session, whose later logout ends it.
    void checkpointDuringAnUpload_isAnsweredAtOnceAndTheProgramGoesOn()
    {
        UploadInSession session;
        QVERIFY2(session.Start(false), session.Output.constData());
        session.Manager.SaveTimeoutMs = ShortSaveTimeoutMs;

        session.Manager.SaveYourself(SmSaveBoth, false, SmInteractStyleNone, false);
        QStringList expected = RegisteredMessages;
        expected << "SaveYourselfDone(success)";
        QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(session.Manager), expected, 30000);
        const qint64 answeredAt = session.Manager.Clients().constFirst().MessageTimesMs.last();
        QVERIFY(HoldsTheMainWindowSettings(session.SettingsFile()));
        session.Manager.SaveComplete();
        QVERIFY2(session.RunsOnAfterTheUpload(), session.Output.constData());
        QCOMPARE_LT(answeredAt, EotTime(session.Output));
        QVERIFY(session.Manager.Clients().constFirst().Connected);
        QCOMPARE(ProgramMessages(session.Manager), expected);

        session.Manager.SaveYourself(SmSaveBoth, true, SmInteractStyleAny, false);
        expected << "SaveYourselfDone(success)";
        QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(session.Manager), expected, 30000);
        session.Manager.Die();
        const QString errors = session.WaitForEnd();
        QVERIFY2(session.EndedWell(), qPrintable(errors + session.Output));
    }

    // The session goes while a logout's answer waits for the upload. When only its manager goes (its own end, or a
    // time-out of a manager that does not wait for interacting clients), the program goes on without it: the upload
    // ends and the program keeps running, until something ends it. When the display goes with the session, Qt ends
    // the program at once; the settings were kept before the wait.
    void sessionGoesDuringALogoutsWait_losesNothing_data()
    {
        QTest::addColumn<bool>("displayEnds");
        QTest::newRow("the session manager goes away") << false;
        QTest::newRow("the display ends") << true;
    }
    void sessionGoesDuringALogoutsWait_losesNothing()
    {
        QFETCH(bool, displayEnds);
        UploadInSession session;
        QVERIFY2(session.Start(false), session.Output.constData());

        session.Manager.SaveYourself(SmSaveBoth, true, SmInteractStyleAny, false);
        QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(session.Manager),
                                  RegisteredMessages + QStringList{"InteractRequest(normal)"}, 30000);
        QVERIFY(HoldsTheMainWindowSettings(session.SettingsFile()));
        if (displayEnds) {
            session.Display.End();
            QTRY_COMPARE_WITH_TIMEOUT(session.Program.state(), QProcess::NotRunning, 60000);
            QVERIFY(HoldsTheMainWindowSettings(session.SettingsFile()));
            return;
        }

        session.Manager.CloseConnections();
        // The upload goes on, its main thread sleeping between the steps (hundreds of times a second): the closed
        // socket must not keep it awake.
        const qint64 before = Sleeps(session.Program);
        QTest::qWait(250);
        QCOMPARE_GE(Sleeps(session.Program) - before, 5);
        QVERIFY2(session.RunsOnAfterTheUpload(), session.Output.constData());

        session.Program.terminate();
        const QString errors = session.WaitForEnd();
        QVERIFY2(session.EndedWell(), qPrintable(errors + session.Output));
    }
};

QTEST_MAIN(SessionEndTest)
#include "session_end_test.moc"
