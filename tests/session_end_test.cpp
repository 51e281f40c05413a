#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <X11/SM/SM.h>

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
                    const VirtualDisplay &display, const FakeSessionManager &manager)
{
    display.AddTo(environment);
    environment.insert("SESSION_MANAGER", manager.Address());
    program.setProcessEnvironment(environment);
    program.start(path, {});
}

// The built program, with its documents folder at documents.
void StartProgram(QProcess &program, const VirtualDisplay &display, const FakeSessionManager &manager,
                  const QString &documents)
{
    StartInSession(program, WORKBENCH_PROGRAM, ProgramEnvironment(documents), display, manager);
}

// The program in the middle of a firmware upload (see uploading_program.cpp); what it tells on its standard output
// gathers in output.
void StartUploadingProgram(QProcess &program, QByteArray &output, const VirtualDisplay &display,
                           const FakeSessionManager &manager)
{
    QObject::connect(&program, &QProcess::readyReadStandardOutput,
                     [&program, &output] { output += program.readAllStandardOutput(); });
    StartInSession(program, UPLOADING_PROGRAM, QProcessEnvironment::systemEnvironment(), display, manager);
}

// The time on the line "EOT <ms>" of the uploading program's output; -1 without one.
qint64 EotTime(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("EOT "))
            return line.mid(4).toLongLong();
    }
    return -1;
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
        QStringList expected{"RegisterClient", "SaveYourselfDone(success)"};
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

    // A logout early in a firmware upload: a cut upload leaves the controller without a whole firmware, so the
    // program answers the save only once the upload has ended, and then ends at the Die. A desktop's session manager
    // may also go first (its own end, or its time-out for the answer) and close the connection: the upload goes on to
    // its end all the same, and the program then ends by itself. Either way the settings are kept.
    void sessionEndDuringAnUpload_letsTheUploadEnd_data()
    {
        QTest::addColumn<bool>("managerGoes");
        QTest::newRow("logout") << false;
        QTest::newRow("the session manager goes away") << true;
    }
    void sessionEndDuringAnUpload_letsTheUploadEnd()
    {
        QFETCH(bool, managerGoes);
        const VirtualDisplay display;
        QVERIFY(!display.Name().isEmpty());
        FakeSessionManager manager;
        QVERIFY(!manager.Address().isEmpty());
        QProcess program;
        QByteArray output;
        StartUploadingProgram(program, output, display, manager);
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QStringList expected{"RegisterClient", "SaveYourselfDone(success)"};
        QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(manager), expected, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("UPLOADING\n") || program.state() == QProcess::NotRunning, 60000);
        QVERIFY2(output.contains("UPLOADING\n"), output.constData());

        const qint64 loggedOutAt = QDeadlineTimer::current().deadline();
        manager.SaveYourself(SmSaveBoth, true, SmInteractStyleAny, false);
        qint64 sleepsAfterTheLoss = -1;
        if (managerGoes) {
            manager.CloseConnections();
            // The upload goes on, its main thread sleeping between the steps (hundreds of times a second): the
            // closed socket must not keep it awake.
            const qint64 before = Sleeps(program);
            QTest::qWait(250);
            sleepsAfterTheLoss = Sleeps(program) - before;
        } else {
            expected << "SaveYourselfDone(success)";
            QTRY_COMPARE_WITH_TIMEOUT(ProgramMessages(manager), expected, 60000);
            manager.Die();
        }

        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 60000);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(errors));
        const qint64 eotAt = EotTime(output);
        QVERIFY2(eotAt > loggedOutAt, output.constData());
        if (managerGoes)
            QCOMPARE_GE(sleepsAfterTheLoss, 5);
        else
            QCOMPARE_GE(manager.Clients().constFirst().SaveAnswersAtMs.last(), eotAt);
        QVERIFY2(output.contains("STATUS FIRMWARE COMPLETELY TRANSFERRED\nIMAGE WHOLE\nSETTINGS WRITTEN\n"),
                 output.constData());
    }
};

QTEST_MAIN(SessionEndTest)
#include "session_end_test.moc"
