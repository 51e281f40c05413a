// The load-all sequence against the simulated controller: what each Timer1 tick sends and shows, where it gives
// up, and which end actions and warnings run after it; and the buttons that start it while a restore runs.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "control_text.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/tcp_client.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_general_page.h"
#include "projects/project_restore_page.h"
#include "services/help_support_page.h"
#include "services/support_mail_window.h"
#include "simulated_link.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// The end actions are replaced in this program by recorders (the --wrap options in tests/CMakeLists.txt), so the
// tests see when and in which order the sequence runs them, whatever their areas make of them.
namespace {

QStringList EndActions;
bool InsideTick = false;

void Record(const char *action)
{
    EndActions << (InsideTick ? QStringLiteral("%1 inside the tick").arg(action) : QString::fromLatin1(action));
}

} // namespace

extern "C" {
void __wrap__ZN6TForm19CreatePDFEv(TForm1 *)
{
    Record("CreatePDF");
}
void __wrap__ZN6TForm111SaveProjectEv(TForm1 *)
{
    Record("SaveProject");
}
void __wrap__ZN6TForm115SendSupportmailEv(TForm1 *)
{
    Record("SendSupportmail");
}
}

namespace {

QPushButton *PdfMarker()
{
    return Form1->GENERAL->Button52;
}
QPushButton *SaveMarker()
{
    return Form1->GENERAL->Button54;
}
QPushButton *MailMarker()
{
    return Form1->TabItem10->Button45;
}

} // namespace

class LoadAllSequenceTest : public QObject
{
    Q_OBJECT

    SimulatedLink *Link = nullptr;

    // One Timer1 step of the sequence, then the controller's reply (if any) read and parsed, as it would be before
    // the next tick. Each command, note and end action of the tick as "tick: event".
    QStringList Step(int tick)
    {
        const qsizetype logged = Link->Controller.Log.size();
        const qsizetype shown = Form7->Shown.size();
        EndActions.clear();
        Form1->LastSentCommand.clear();
        InsideTick = true;
        Form1->LoadAllStep();
        InsideTick = false;
        const qsizetype shownInTick = Form7->Shown.size();
        QStringList events;
        const QString sent = Form1->LastSentCommand;
        if (!sent.isEmpty() && !QTest::qWaitFor([&] { return Link->Controller.Log.size() > logged; }))
            events << QStringLiteral("%1: %2 never arrived").arg(tick).arg(sent);
        QCoreApplication::processEvents();
        for (int polls = 0; polls < 20; ++polls) {
            Link->Tick();
            if (Form1->ReceiveBuffer.isEmpty() && Form1->IdTCPClient1->bytesAvailable() == 0)
                break;
        }
        for (qsizetype i = logged; i < Link->Controller.Log.size(); ++i)
            events << QStringLiteral("%1: %2").arg(tick).arg(Link->Controller.Log[i].Text);
        // A message that waits for the user must not hold the timer: only notes are shown inside the tick.
        for (qsizetype i = shown; i < Form7->Shown.size(); ++i) {
            const TForm7::ShownMessage &message = Form7->Shown[i];
            const bool waitsInTick = i < shownInTick && message.Buttons != 0;
            events << QStringLiteral("%1: %2 %3%4")
                          .arg(tick)
                          .arg(message.Caption, message.Text, waitsInTick ? " inside the tick" : "");
        }
        for (const QString &action : std::as_const(EndActions))
            events << QStringLiteral("%1: %2").arg(tick).arg(action);
        return events;
    }

    // Ticks until the sequence is idle again.
    QStringList Run()
    {
        QStringList events;
        for (int tick = 1; Form1->LoadAllState > 0 && tick <= 50; ++tick)
            events << Step(tick);
        return events;
    }

private slots:
    void init()
    {
        Link = new SimulatedLink;
        QVERIFY(Link->ConnectTcp());
        Form7->ScriptAnswers({});
    }
    void cleanup()
    {
        delete Link;
        EndActions.clear();
    }

    void timeline_data()
    {
        QTest::addColumn<bool>("infoLoaded");
        QTest::addColumn<bool>("allLoaded");
        QTest::addColumn<QString>("silent");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("nothing loaded") << false << false << QString()
                                        << QStringList{"1: set,sys,run,0",
                                                       "2: get,sys,info",
                                                       "2: INFO LOADING CONTROLLER INFORMATIONS...",
                                                       "4: get,sys,setting",
                                                       "4: INFO LOADING CONTROLLER SETTINGS...",
                                                       "6: get,owb,listall1",
                                                       "6: INFO LOADING 1-WIRE-DEVICES...",
                                                       "8: set,sys,run,1",
                                                       "8: SaveProject"};
        QTest::newRow("information loaded") << true << false << QString()
                                            << QStringList{"1: set,sys,run,0",
                                                           "2: get,sys,setting",
                                                           "2: INFO LOADING CONTROLLER SETTINGS...",
                                                           "4: get,owb,listall1",
                                                           "4: INFO LOADING 1-WIRE-DEVICES...",
                                                           "6: set,sys,run,1",
                                                           "6: SaveProject"};
        QTest::newRow("everything loaded")
            << true << true << QString() << QStringList{"1: set,sys,run,0", "2: set,sys,run,1", "2: SaveProject"};
        // The bus runs again before the warning is shown.
        QTest::newRow("settings silent") << false << false << "get,sys,setting"
                                         << QStringList{"1: set,sys,run,0",
                                                        "2: get,sys,info",
                                                        "2: INFO LOADING CONTROLLER INFORMATIONS...",
                                                        "4: get,sys,setting",
                                                        "4: INFO LOADING CONTROLLER SETTINGS...",
                                                        "7: set,sys,run,1",
                                                        "7: WARNING COULD NOT LOAD CONTROLLER SETTINGS!"};
        QTest::newRow("information silent")
            << false << false << "get,sys,info"
            << QStringList{"1: set,sys,run,0", "2: get,sys,info", "2: INFO LOADING CONTROLLER INFORMATIONS...",
                           "5: set,sys,run,1", "5: WARNING COULD NOT LOAD CONTROLLER INFORMATION!"};
        QTest::newRow("device list silent") << true << false << "get,owb,listall1"
                                            << QStringList{"1: set,sys,run,0",
                                                           "2: get,sys,setting",
                                                           "2: INFO LOADING CONTROLLER SETTINGS...",
                                                           "4: get,owb,listall1",
                                                           "4: INFO LOADING 1-WIRE-DEVICES...",
                                                           "7: set,sys,run,1",
                                                           "7: WARNING COULD NOT LOAD 1-WIRE-DEVICES!"};
    }
    void timeline()
    {
        QFETCH(bool, infoLoaded);
        QFETCH(bool, allLoaded);
        QFETCH(QString, silent);
        QFETCH(QStringList, events);
        Form1->InfoLoaded = infoLoaded;
        Form1->SettingsLoaded = allLoaded;
        Form1->OwdListLoaded = allLoaded;
        if (!silent.isEmpty())
            Link->Controller.Behaviours[silent].Drop = true;

        SetTag(SaveMarker(), 1);
        Form1->LoadAllState = 42;
        QCOMPARE(Run(), events);
        QCOMPARE(Tag(SaveMarker()), 0);
        QCOMPARE(Link->Simulated.System.Running, 1);
        QVERIFY(!Form7->isVisible());
        if (silent.isEmpty()) {
            QCOMPARE(Form1->InfoLoaded, quint8(1));
            QCOMPARE(Form1->SettingsLoaded, quint8(1));
            QCOMPARE(Form1->OwdListLoaded, quint8(1));
        }
    }

    // The settings mirrors of EXPERT RESTORE show "---" until the controller's settings come.
    void settingsRequestEmptiesTheMirrors()
    {
        Form1->InfoLoaded = 1;
        Form1->RESTORE->Text180->setText("OFF");
        Link->Controller.Behaviours["get,sys,setting"].Drop = true;
        Form1->LoadAllState = 42;
        Step(1);
        Step(2);
        QCOMPARE(Form1->RESTORE->Text180->text(), QStringLiteral("---"));
        QCOMPARE(Form1->RESTORE->Text313->text(), QStringLiteral("---"));
    }

    // Every requested action runs, in the order PDF, project, mail; a later request keeps the earlier marker.
    void endActionsInTheirOrder()
    {
        Form1->InfoLoaded = Form1->SettingsLoaded = Form1->OwdListLoaded = 1;
        SetTag(MailMarker(), 1);
        Form1->LoadAllState = 42;
        Step(1);
        SetTag(PdfMarker(), 1);
        SetTag(SaveMarker(), 1);
        Form1->LoadAllState = 42;
        QCOMPARE(Run(), (QStringList{"1: set,sys,run,0", "2: set,sys,run,1", "2: CreatePDF", "2: SaveProject",
                                     "2: SendSupportmail"}));
        for (QPushButton *marker : {PdfMarker(), SaveMarker(), MailMarker()})
            QCOMPARE(Tag(marker), 0);
    }

    // Every button that starts a load-all does nothing while a device-list restore or a settings write runs: no
    // question, no note, no marker, no loaded flag cleared, the mail window left open. With no run each one starts.
    void everyLoadAllButtonWaitsForARun_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("owdRestoreState");
        QTest::addColumn<int>("settingsWriteState");

        const struct
        {
            const char *name;
            int owdRestore;
            int settingsWrite;
        } runs[] = {{"no run", 0, 0},
                    {"device-list restore", 190, 0},
                    {"its hand-over to the settings", 10, 0},
                    {"settings write", 0, 9},
                    {"sensor-finder write", 0, 102}};
        for (const char *button : {"Button86", "Button64", "Button54", "Button52", "Form8.Button45"}) {
            for (const auto &run : runs)
                QTest::addRow("%s, %s", button, run.name) << button << run.owdRestore << run.settingsWrite;
        }
    }
    void everyLoadAllButtonWaitsForARun()
    {
        QFETCH(QString, button);
        QFETCH(int, owdRestoreState);
        QFETCH(int, settingsWriteState);
        const QMap<QString, std::pair<QPushButton *, QPushButton *>> buttons = {
            {"Button86", {Form1->TabItem14->Button86, nullptr}},
            {"Button64", {Form1->RESTORE->Button64, nullptr}},
            {"Button54", {Form1->GENERAL->Button54, SaveMarker()}},
            {"Button52", {Form1->GENERAL->Button52, PdfMarker()}},
            {"Form8.Button45", {Form8->Button45, MailMarker()}}};
        const auto [pressed, marker] = buttons[button];
        Form1->ConnectionShown = 1;
        Form1->InfoLoaded = Form1->SettingsLoaded = Form1->OwdListLoaded = 1;
        Form1->GENERAL->Edit10->setText("Hans Muster"); // no customer question
        Form1->OwdRestoreState = owdRestoreState;
        Form1->SettingsWriteState = settingsWriteState;
        Form1->Button45Click(); // the mail window
        Form7->ScriptAnswers({TForm7::AnswerYes});

        pressed->click();
        const bool started = owdRestoreState == 0 && settingsWriteState == 0;
        QCOMPARE(Form1->LoadAllState, started ? 42 : 0);
        for (QPushButton *candidate : {PdfMarker(), SaveMarker(), MailMarker()})
            QCOMPARE(Tag(candidate), started && candidate == marker ? 1 : 0);
        QCOMPARE(ShownMessages().size(), started && pressed == Form8->Button45 ? 1 : 0); // the mail's consent
        QCOMPARE(Form8->isVisible(), !started || pressed != Form8->Button45);
        // A plain load reads everything anew; the others keep what is loaded.
        QCOMPARE(Form1->SettingsLoaded, quint8(started && !marker ? 0 : 1));
        QCOMPARE(Form1->OwdRestoreState, owdRestoreState);
        QCOMPARE(Form1->SettingsWriteState, settingsWriteState);
        Form1->OwdRestoreState = Form1->SettingsWriteState = Form1->LoadAllState = 0;
        Form8->close();
    }

    // A sequence that gave up clears its markers: a later one without a request runs no action.
    void aWarningForgetsTheRequest()
    {
        Link->Controller.Behaviours["get,sys,setting"].Drop = true;
        SetTag(SaveMarker(), 1);
        SetTag(PdfMarker(), 1);
        Form1->LoadAllState = 42;
        Run();
        QCOMPARE(Tag(SaveMarker()), 0);
        QCOMPARE(Tag(PdfMarker()), 0);

        Link->Controller.Behaviours.clear();
        Form1->LoadAllState = 42;
        const QStringList events = Run();
        QCOMPARE(events.filter("SaveProject"), QStringList());
        QCOMPARE(events.filter("CreatePDF"), QStringList());
        QCOMPARE(events.last(), QStringLiteral("6: set,sys,run,1"));
    }
};

QTEST_MAIN(LoadAllSequenceTest)
#include "load_all_sequence_test.moc"
