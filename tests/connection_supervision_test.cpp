// The link's two timers: the connection display, the connect sequence, the countdowns, the sensor-finder probe, the
// indicators and the rule that a tick never runs inside another.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <functional>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/countdown.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/relay_server_window.h"
#include "link/serial_port.h"
#include "link/shapes.h"
#include "link/tcp_client.h"
#include "link/text_styling.h"
#include "link_fixture.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "simulated_controller.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

// The steps that other areas own are replaced in this program by recorders: the linker hands the calls to the
// __wrap_ functions below (the --wrap options in tests/CMakeLists.txt). So the tests see that the supervision calls
// a step, whatever that step does once its area is built; the recorders call nothing further.
namespace {

// The recorders below append to this list in call order and the tests compare it. It outlives a
// single test, so init() empties it, and a test empties it again just before the tick whose calls
// it wants to see.
QStringList OtherAreaCalls;

} // namespace

extern "C" {
// The symbol after __wrap_ is the mangled name of TForm1::Button17Click(), and the unused pointer
// parameter takes the place of the hidden this. extern "C" keeps the compiler from mangling the
// name again. If the method is renamed or gets parameters, its mangled name changes, and both this
// function and its --wrap option must follow.
void __wrap__ZN6TForm113Button17ClickEv(TForm1 *)
{
    // With Tag 1 the load only empties the settings page; that is no request.
    OtherAreaCalls << (Tag(Form1->TabItem13->Button17) == 1 ? "Button17Click emptying" : "Button17Click");
    // The tag is used up here, so that a later call counts as a request again. If 1 stayed, the
    // call expected at tick 12 of the connect sequence would be recorded as "Button17Click
    // emptying" and the comparison there would fail.
    SetTag(Form1->TabItem13->Button17, 0);
}
void __wrap__ZN6TForm113Button20ClickEv(TForm1 *)
{
    OtherAreaCalls << "Button20Click";
}
void __wrap__ZN6TForm113Button46ClickEv(TForm1 *)
{
    OtherAreaCalls << "Button46Click";
}
void __wrap__ZN6TForm133VergleicheFileConttrollerSettingsEv(TForm1 *)
{
    OtherAreaCalls << "VergleicheFileConttrollerSettings";
}
void __wrap__ZN6TForm121StartFirmwareTransferEv(TForm1 *)
{
    OtherAreaCalls << "StartFirmwareTransfer";
}
void __wrap__ZN7TForm1812Button1ClickEv(TForm18 *)
{
    OtherAreaCalls << "relay start";
}
void __wrap__ZN7TForm1812Button2ClickEv(TForm18 *)
{
    OtherAreaCalls << "relay stop";
}
}

namespace {

// The 7 is the SelectedOwdNo that finderProbe() sets; another device number there needs another
// text here.
const QString FinderProbe = QStringLiteral("get,owd,findowd,7,100");

// A countdown, how it is started, and what its action leaves to see.
struct Countdown
{
    // Doubles as the data row's name and as the key by which countdownRunsOutOnItsTick() finds the
    // entry again, so it must be unique: the search takes the first match.
    const char *Name;
    int Timer; // 1 or 2
    // Puts the given number of ticks into the counter and, where needed, sets up the state that
    // makes the action visible.
    std::function<void(int ticks)> Start;
    // Asked after each tick, so it must be false until the action has run; a condition that
    // already holds at the start fails the test at tick 1.
    std::function<bool()> ActionRan;
};

// Builds the table without touching a form: forms are read inside the lambdas, when these are
// called. That matters because the _data function calls this too, and Qt Test runs a _data
// function before init() has built the fixture.
QList<Countdown> Countdowns()
{
    // Compares with the last command alone, so it suits actions after which the same tick sends
    // nothing else.
    const auto sent = [](const char *command) { return [command] { return Form1->LastSentCommand == command; }; };
    const auto called = [](const char *step) { return [step] { return OtherAreaCalls.contains(step); }; };
    // Painted black first, so the grey at the end is the countdown's.
    const auto indicator = [](const char *name, Circle *(*circle)()) {
        // Takes a function that returns the circle, not the circle itself, so that the form is
        // looked up when the countdown starts or is checked. The circle's tag is the counter.
        return Countdown{name, 2,
                         [circle](int ticks) {
                             circle()->SetFill(Colours::Black);
                             SetTag(circle(), ticks);
                         },
                         [circle] { return circle()->Fill() == Colours::Silver; }};
    };
    return {
        {"ChartOpenDelay", 2, [](int ticks) { Form1->ChartOpenDelay = ticks; }, [] { return Form16->isVisible(); }},
        {"SysDataRequestDelay", 2, [](int ticks) { Form1->SysDataRequestDelay = ticks; }, sent("get,sys,data")},
        {"OwdDataRequestDelay", 2,
         [](int ticks) {
             // The expected command ends in the selected number, so the 7 here and the one in
             // "get,owd,data,7" belong together.
             Form1->SelectedOwdNo = 7;
             Form1->OwdDataRequestDelay = ticks;
         },
         sent("get,owd,data,7")},
        {"SettingsCompareDelay", 2, [](int ticks) { Form1->SettingsCompareDelay = ticks; },
         called("VergleicheFileConttrollerSettings")},
        {"FwUploadStartDelay", 2, [](int ticks) { Form1->FwUploadStartDelay = ticks; },
         called("StartFirmwareTransfer")},
        {"OwdListReloadDelay", 2, [](int ticks) { Form1->OwdListReloadDelay = ticks; }, called("Button20Click")},
        {"FinderReplyTimeout", 1, [](int ticks) { Form1->FinderReplyTimeout = ticks; },
         [] {
             const QLabel *note = Form1->TabItem4->TabItem21->Text308;
             return Opacity(note) == 1 && note->text() == "AUTO-VASKOR NOT ACTIVATED IN SETTINGS";
         }},
        // Set at program start.
        {"FirmwareCheckDelay", 1, [](int) {}, called("Button46Click")},
        {"Button5.Tag", 1,
         [](int ticks) {
             // Disabled first, so that the enabled button at the end is the work of the countdown.
             Form1->Button5->setEnabled(false);
             SetTag(Form1->Button5, ticks);
         },
         [] { return Form1->Button5->isEnabled(); }},
        indicator("Circle15.Tag", [] { return Form1->TabItem8->Circle15; }),
        indicator("Circle16.Tag", [] { return Form1->TabItem8->Circle16; }),
        indicator("TForm19.Circle16.Tag", [] { return Form19->Circle16; }),
    };
}

// Calls the timer's handler directly, which gives exactly one tick without waiting for real time.
// Any number other than 1 means the second timer.
void Tick(int timer)
{
    if (timer == 1)
        Form1->Timer1Timer();
    else
        Form1->Timer2Timer();
}

// True if the whole connected view is in place: the colour and caption, the locked GroupBox3, the
// two enabled group boxes, and ConnectionShown, which remembers the view last shown.
bool ShowsConnectedView()
{
    return Form1->Circle12->Fill() == Colours::Green && Form1->Button5->text() == "DISCONNECT TO CONTROLLER" &&
           !Form1->TabItem11->GroupBox3->isEnabled() && Form1->TabItem13->GroupBox4->isEnabled() &&
           Form1->TabItem8->GroupBox14->isEnabled() && Form1->ConnectionShown == 1;
}

// Says nothing about the GroupBox4 and GroupBox14 that the connected view enables, because the
// disconnected view leaves them as they are; connectionDisplay() checks that separately.
bool ShowsDisconnectedView()
{
    return Form1->Circle12->Fill() == Colours::Red && Form1->Button5->text() == "CONNECT TO CONTROLLER" &&
           Form1->TabItem11->GroupBox3->isEnabled() && Form1->Circle17->Fill() == 0x00000000 &&
           Opacity(Form1->Text92) == 0 && Form1->ConnectionShown == 0;
}

} // namespace

class ConnectionSupervisionTest : public QObject
{
    Q_OBJECT

    LinkFixture *Link = nullptr;

    // One 100 ms tick; the commands the controller received from it (waiting for those expected, then a moment
    // for any others).
    QStringList CommandsOfTick(int expected)
    {
        // The log keeps growing over the whole connection, so the commands of this tick are those
        // from this index on.
        const qsizetype before = Link->Controller.Log.size();
        Link->Tick();
        // A command that does not come shows in the caller's comparison.
        (void)QTest::qWaitFor([&] { return Link->Controller.Log.size() >= before + expected; }, 2000);
        // With expected 0 the wait above ends at once, since its condition already holds. This
        // pause is then what gives an unexpected command time to arrive and be seen.
        QTest::qWait(20);
        QStringList commands;
        for (qsizetype i = before; i < Link->Controller.Log.size(); ++i)
            commands << Link->Controller.Log[i].Text;
        return commands;
    }

    // Runs the sequence that the connected view started and checks what each tick asks.
    void CheckConnectSequence()
    {
        // Ticks are counted from the Timer1 tick that set ConnectStep to 1. A tick that is not in
        // the map yields an empty list, so ticks 1 and 2, for example, must send nothing.
        const QMap<int, QStringList> asked{{3, {"get,sys,run"}}, {6, {"get,sys,run"}}, {9, {"get,sys,info"}}};
        // Runs three ticks past the last step at tick 12, to see that nothing follows it.
        for (int tick = 1; tick <= 15; ++tick) {
            OtherAreaCalls.clear();
            // A failing QCOMPARE returns from this helper, not from the test that called it, so
            // the caller's later checks may report failures that follow from this one.
            QCOMPARE(CommandsOfTick(int(asked.value(tick).size())), asked.value(tick));
            QCOMPARE(OtherAreaCalls, tick == 12 ? QStringList{"Button17Click"} : QStringList());
        }
        // The step began at 1 and fifteen ticks have passed. A step that went on rising with each
        // tick would be at 16 now; 13 shows that it stopped after the call at tick 12.
        QCOMPARE(Form1->ConnectStep, 13);
    }

    // The loaded flags as a new connection must leave them.
    static void MarkEverythingLoaded()
    {
        // Sets the flags to the opposite of what is expected, so that NothingLoaded() can hold
        // afterwards only if something has reset them.
        Form1->InfoLoaded = Form1->SettingsLoaded = Form1->OwdListLoaded = Form1->CustomerDataLoaded = 1;
    }
    static bool NothingLoaded()
    {
        return Form1->InfoLoaded == 0 && Form1->SettingsLoaded == 0 && Form1->OwdListLoaded == 0 &&
               Form1->CustomerDataLoaded == 0;
    }

private slots:
    void init()
    {
        // Each data row gets a fixture of its own, so counters, tags and connections do not carry
        // over from one row to the next.
        Link = new LinkFixture;
        // Emptied after the fixture is built, so that calls made while it is being set up are not
        // counted.
        OtherAreaCalls.clear();
    }
    void cleanup()
    {
        delete Link;
        Link = nullptr;
    }

    void countDownRunsItsActionInTheTickItReachesZero_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("actionTick"); // 0: never
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("0 does nothing") << 0 << 0;
        QTest::newRow("below 0 does nothing") << -2 << 0;
    }
    void countDownRunsItsActionInTheTickItReachesZero()
    {
        QFETCH(int, start);
        QFETCH(int, actionTick);
        int value = start;
        // Five ticks go beyond the longest start value, so a second run of the action would show.
        // From 3 the results are false, false, true, false, false.
        for (int tick = 1; tick <= 5; ++tick)
            QCOMPARE(CountDown(value), tick == actionTick);
        // A positive start ends at 0 and stays there; 0 and -2 are left untouched. std::min(start,
        // 0) gives 0, 0, 0 and -2 for the four rows.
        QCOMPARE(value, std::min(start, 0));
    }

    void connectSequenceAsksTickByTick()
    {
        SimulatedController controller;
        controller.Attach(Link->Controller);
        QVERIFY(Link->ConnectTcp());
        // Connecting by itself already makes these two calls, before any tick has run: the list is
        // requested and the settings page is emptied.
        QCOMPARE(OtherAreaCalls, (QStringList{"Button20Click", "Button17Click emptying"}));
        MarkEverythingLoaded();

        // This tick finds a link that the display does not show yet. It switches the view, resets
        // the loaded flags and starts the sequence at step 1.
        Form1->Timer1Timer();
        QVERIFY(ShowsConnectedView());
        QCOMPARE(Form1->ConnectStep, 1);
        QVERIFY(NothingLoaded());
        CheckConnectSequence();

        // The replies were parsed as they came.
        QVERIFY(Link->TickUntil([] { return Form1->InfoLoaded == 1; }));
        QCOMPARE(Form1->Circle17->Fill(), Colours::Green);
        QCOMPARE(Form1->McuSeries, 3);
        QCOMPARE(Form1->ControllerFwBuild, 100);

        // Further seconds of the same connection start nothing.
        Form1->Timer1Timer();
        // ConnectionShown already agrees with the link, so the tick neither restarts the sequence
        // nor resets the flags.
        QCOMPARE(Form1->ConnectStep, 13);
        QCOMPARE(Form1->InfoLoaded, quint8(1));
    }

    // A controller that hangs up right after accepting (one busy with another client) ends the sequence: its
    // requests would each show the same note again, one after another.
    void connectSequenceEndsWhenTheLinkIsGone()
    {
        QVERIFY(Link->ConnectTcp());
        Form1->Timer1Timer();
        QCOMPARE(Form1->ConnectStep, 1);
        Link->Controller.Disconnect();
        // The hang-up reaches the client through the event loop, so the test has to wait for it;
        // ticks run earlier could still find the link up.
        QTRY_VERIFY(!Form1->IdTCPClient1->Connected());
        // Emptied here so that the count below covers just the notes that the fifteen ticks bring
        // up.
        Form7->Shown.clear();
        for (int tick = 1; tick <= 15; ++tick)
            Link->Tick();
        QCOMPARE(Form7->Shown.size(), 0);
        // An abandoned sequence goes back to 0, unlike a completed one, which rests at 13.
        QCOMPARE(Form1->ConnectStep, 0);
    }

    void reconnect_data()
    {
        QTest::addColumn<bool>("lostForATick");
        QTest::newRow("lost for a tick: the sequence again") << true;
        QTest::newRow("back within the tick: not noticed") << false;
    }
    void reconnect()
    {
        QFETCH(bool, lostForATick);
        QVERIFY(Link->ConnectTcp());
        Form1->Timer1Timer();
        CheckConnectSequence();

        Link->Controller.Disconnect();
        QTRY_VERIFY(!Form1->IdTCPClient1->Connected());
        // Timer1 compares the link with the view last shown, and only at the moment it ticks. A
        // loss that no tick falls into therefore leaves no trace.
        if (lostForATick) {
            Form1->Timer1Timer();
            QVERIFY(ShowsDisconnectedView());
            // CheckConnectSequence() emptied the list before its last tick and that tick recorded
            // nothing, so this counts the calls made since the loss.
            QCOMPARE(OtherAreaCalls.count("relay stop"), 1);
        }
        QVERIFY(Link->ConnectTcp());
        MarkEverythingLoaded();
        Form1->Timer1Timer();
        QVERIFY(ShowsConnectedView());
        if (!lostForATick) {
            // The 13 is left over from the first connection: no new sequence began, and the flags
            // set above are still 1.
            QCOMPARE(Form1->ConnectStep, 13);
            QCOMPARE(Form1->InfoLoaded, quint8(1));
            return;
        }
        QVERIFY(NothingLoaded());
        CheckConnectSequence();
    }

    void connectionDisplay_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("relayCalls");
        QTest::newRow("serial open") << "serial open" << true << QStringList{"relay start"};
        QTest::newRow("serial closed") << "serial closed" << false << QStringList{"relay stop"};
        QTest::newRow("TCP connected") << "TCP connected" << true << QStringList{"relay start"};
        QTest::newRow("TCP closed") << "TCP closed" << false << QStringList{"relay stop"};
        QTest::newRow("UDP listening") << "UDP listening" << true << QStringList{"relay start"};
        QTest::newRow("UDP closed") << "UDP closed" << false << QStringList{"relay stop"};
        // The connected view appears here too, but no relay is started when the link itself runs
        // through another instance's relay.
        QTest::newRow("through another instance's relay") << "relay" << true << QStringList();
    }
    void connectionDisplay()
    {
        QFETCH(QString, link);
        QFETCH(bool, connected);
        QFETCH(QStringList, relayCalls);
        FakeController relay;
        if (link.startsWith("serial")) {
            Form1->SelectedInterface = "ttyUSB0";
            // The port's state is set directly, so these rows need no serial device.
            Form1->Serial->SerialConnected = link == "serial open" ? 1 : 0;
        } else if (link.startsWith("TCP")) {
            if (link == "TCP connected")
                QVERIFY(Link->ConnectTcp());
            else
                Link->ChooseNetwork(false);
        } else if (link.startsWith("UDP")) {
            if (link == "UDP listening")
                QVERIFY(Link->OpenUdp());
            else
                Link->ChooseNetwork(true);
        } else {
            // Port 0 lets the system pick a free port; relay.Port() then tells the client which
            // one it is.
            QVERIFY(relay.Listen(0, QHostAddress::LocalHost));
            Form1->TcpConnect(RelayHost, relay.Port());
            QTRY_COMPARE(Form1->RelayMode, quint8(1));
        }
        // What the views must change, and what the disconnected view must leave.
        Form1->ConnectionShown = connected ? 0 : 1;
        // For a connected row the boxes start disabled and the view must enable them. For a
        // disconnected row they start enabled and must still be so after the tick. ConnectionShown
        // is likewise set to the opposite view, as the tick would otherwise see no change to act
        // on.
        Form1->TabItem13->GroupBox4->setEnabled(!connected);
        Form1->TabItem8->GroupBox14->setEnabled(!connected);
        // The disconnected view has to clear this colour and hide Text92, so both start out
        // visible.
        Form1->Circle17->SetFill(Colours::Green);
        SetOpacity(Form1->Text92, 1);
        OtherAreaCalls.clear();

        Form1->Timer1Timer();
        QVERIFY(connected ? ShowsConnectedView() : ShowsDisconnectedView());
        // filter() keeps the entries that contain "relay", so other recorded steps do not disturb
        // the comparison.
        QCOMPARE(OtherAreaCalls.filter("relay"), relayCalls);
        if (!connected) {
            QVERIFY(Form1->TabItem13->GroupBox4->isEnabled());
            QVERIFY(Form1->TabItem8->GroupBox14->isEnabled());
        }
    }

    void withoutAnInterfaceTheDisplayStays()
    {
        // The display claims a connection although none exists. With no interface chosen, the tick
        // must neither correct this nor touch the relay.
        Form1->ConnectionShown = 1;
        Form1->Circle12->SetFill(Colours::Green);
        Form1->Timer1Timer();
        QCOMPARE(Form1->ConnectionShown, quint8(1));
        QCOMPARE(Form1->Circle12->Fill(), Colours::Green);
        QCOMPARE(OtherAreaCalls.filter("relay"), QStringList());
    }

    void countdownRunsOutOnItsTick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ticks");
        for (const Countdown &countdown : Countdowns()) {
            // The start function of FirmwareCheckDelay does nothing, because program start sets
            // the counter. Its row must therefore name that counter's own length, 2, while the
            // others can freely use 3.
            const int ticks = QByteArray(countdown.Name) == "FirmwareCheckDelay" ? 2 : 3;
            QTest::newRow(countdown.Name) << QString(countdown.Name) << ticks;
        }
    }
    void countdownRunsOutOnItsTick()
    {
        QFETCH(QString, name);
        QFETCH(int, ticks);
        // Kept in a local variable because the iterator found below points into this list.
        const QList<Countdown> countdowns = Countdowns();
        const auto countdown =
            std::find_if(countdowns.begin(), countdowns.end(), [&](const Countdown &c) { return name == c.Name; });
        QVERIFY(countdown != countdowns.end());
        countdown->Start(ticks);
        // The ticks before the last must not run the action. With 3 ticks the loop covers 1 and 2,
        // and the call after it is the third, on which the action must have run.
        for (int tick = 1; tick < ticks; ++tick) {
            Tick(countdown->Timer);
            QVERIFY2(!countdown->ActionRan(), qPrintable(QString("ran at tick %1").arg(tick)));
        }
        Tick(countdown->Timer);
        QVERIFY(countdown->ActionRan());
    }

    void activityIndicatorsAreOrangeWhileTheirTagCounts()
    {
        const QList<Circle *> indicators{Form1->TabItem8->Circle15, Form1->TabItem8->Circle16, Form19->Circle16};
        for (Circle *indicator : indicators)
            SetTag(indicator, 5);
        // A tag of 5 gives four ticks in the active colour; the fifth takes the tag to zero and
        // turns the circle silver.
        for (int tick = 1; tick <= 4; ++tick) {
            Form1->Timer2Timer();
            for (Circle *indicator : indicators)
                QCOMPARE(indicator->Fill(), Colours::Active);
        }
        Form1->Timer2Timer();
        for (Circle *indicator : indicators)
            QCOMPARE(indicator->Fill(), Colours::Silver);
    }

    void finderNoteLeavesAShownNoteAlone()
    {
        QLabel *note = Form1->TabItem4->TabItem21->Text308;
        note->setText("NOT AVAILABLE FOR THIS OWD");
        SetOpacity(note, 1);
        // Runs out in the very next tick. Its action would write the AUTO-VASKOR note, but a note
        // already on show keeps its text.
        Form1->FinderReplyTimeout = 1;
        Form1->Timer1Timer();
        QCOMPARE(note->text(), QString("NOT AVAILABLE FOR THIS OWD"));
    }

    void finderProbe_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("finderShownFromTick");
        QTest::addColumn<QList<int>>("probeTicks");
        QTest::newRow("every 16 s from the first") << "" << 1 << QList<int>{1, 17, 33};
        // The 16-tick rhythm runs on while the finder page is hidden. Chosen at tick 5, the page
        // has missed the probe of tick 1 and waits for the one at 17 instead of starting a rhythm
        // of its own.
        QTest::newRow("finder page chosen later") << "" << 5 << QList<int>{17, 33};
        QTest::newRow("no device") << "device" << 1 << QList<int>();
        QTest::newRow("finder not active") << "finder" << 1 << QList<int>();
        QTest::newRow("another main tab") << "main tab" << 1 << QList<int>();
        QTest::newRow("another device sub-tab") << "sub-tab" << 1 << QList<int>();
        QTest::newRow("no connection") << "connection" << 1 << QList<int>();
    }
    void finderProbe()
    {
        QFETCH(QString, missing);
        QFETCH(int, finderShownFromTick);
        QFETCH(QList<int>, probeTicks);
        // No interface chosen: the display leaves ConnectionShown as the test sets it, and nothing is sent.
        OwdDevicesPage *devices = Form1->TabItem4;
        // Each row that names something missing takes away just that one condition and leaves the
        // rest fulfilled, so the absent probe can be put down to it.
        Form1->SelectedOwdNo = missing == "device" ? 0 : 7;
        Form1->SensorFinderActive = missing == "finder" ? 0 : 1;
        Form1->ConnectionShown = missing == "connection" ? 0 : 1;
        {
            // Only what is shown matters here; the page's activation (which reselects the device) is not under test.
            const QSignalBlocker blocker(Form1->TabControl1);
            Form1->TabControl1->setCurrentWidget(missing == "main tab" ? Form1->TabItem8 : Form1->TabItem5);
        }
        Form1->FinderProbeTick = 0;

        QList<int> probed;
        // 33 ticks reach the third probe: 1, 1 + 16 and 1 + 32.
        for (int tick = 1; tick <= 33; ++tick) {
            const bool finderShown = tick >= finderShownFromTick && missing != "sub-tab";
            // Only what is shown changes here; the selection handler of the sub-tabs is not under test.
            const QSignalBlocker blocker(devices->TabControl6);
            devices->TabControl6->setCurrentIndex(finderShown ? 1 : 0);
            // Without this the command of an earlier probe would still be there and the following
            // ticks would be counted as probes too.
            Form1->LastSentCommand.clear();
            Form1->Timer1Timer();
            if (Form1->LastSentCommand == FinderProbe)
                probed << tick;
        }
        QCOMPARE(probed, probeTicks);
    }

    void stopScreenOutputBlinks_data()
    {
        QTest::addColumn<bool>("console");
        QTest::newRow("DATA/DEBUG page") << false;
        QTest::newRow("debug console") << true;
    }
    void stopScreenOutputBlinks()
    {
        QFETCH(bool, console);
        QCheckBox *box = console ? Form19->CheckBox15 : Form1->TabItem8->CheckBox5;
        Rectangle *highlight = console ? Form19->Rectangle43 : Form1->TabItem8->Rectangle43;
        const auto shows = [&](quint32 caption, qreal opacity) {
            return TextColor(box) == caption && Opacity(highlight) == opacity;
        };
        QVERIFY(Opacity(highlight) == 0);

        box->setChecked(true);
        Form1->Timer1Timer();
        QVERIFY(shows(Colours::Red, 1));
        Form1->Timer1Timer();
        QVERIFY(shows(Colours::Black, 0));
        Form1->Timer1Timer();
        QVERIFY(shows(Colours::Red, 1));

        // Unticked in the red phase, so the next tick has to restore the normal look, and the one
        // after it must not start blinking again.
        box->setChecked(false);
        Form1->Timer1Timer();
        QVERIFY(shows(Colours::Black, 0));
        Form1->Timer1Timer();
        QVERIFY(shows(Colours::Black, 0));
    }

    void chosenCommandGetsTheCaretBehindIt()
    {
        QComboBox *commandLine = Form1->TabItem8->ComboEdit15;
        commandLine->setEditText("get,sys,info");
        // Placed at the front so that the move is visible; the expected 12 is the length of
        // "get,sys,info".
        commandLine->lineEdit()->setCursorPosition(0);
        Form1->CommandCaretToEnd = 1;
        Form1->Timer2Timer();
        QCOMPARE(commandLine->lineEdit()->cursorPosition(), 12);
        QCOMPARE(Form1->CommandCaretToEnd, quint8(0));
    }

    void relayRequestOffersTheRelayOnce()
    {
        FakeController relay;
        QVERIFY(relay.Listen(0, QHostAddress::LocalHost));
        Form18->RelayPort = relay.Port();
        Form7->ScriptAnswers({TForm7::AnswerNo});
        Form1->RelayRequest = 1;
        Form1->Timer2Timer();
        // The first tick takes the request back to 0, so this second one must not ask again, even
        // though the answer was no.
        Form1->Timer2Timer();
        QCOMPARE(Form7->Shown.size(), 1);
        QVERIFY(Form7->Shown[0].Text.startsWith("Should the connection to the device be"));
        QCOMPARE(Form1->RelayRequest, quint8(0));
    }

    // A tick whose note is still open keeps the next ticks out: the note shows once, the countdowns do not move.
    void aTickWaitsForTheNoteOfThePreviousOne()
    {
        Link->ChooseNetwork(false); // TCP ticked, not connected: a command brings up the connect note
        Form7->StopScript();
        // Runs out in the first tick, which then tries to send "get,sys,data". With no connection
        // that brings up the note, and the tick stays inside it until the note is closed.
        Form1->SysDataRequestDelay = 1;
        // Serves as a tick counter: 100 is far more than can run out during the test, so any drop
        // shows that a tick got as far as this countdown.
        Form1->OwdListReloadDelay = 100;
        bool noteWasOpen = false;
        int reloadDelayWhileOpen = -1;
        // The held tick waits in the note's own event loop, and this callback runs from there. It
        // has to close the note itself, or the tick would never return. The -1 above would remain
        // if the callback did not run.
        QTimer::singleShot(650, Form7, [&] {
            noteWasOpen = Form7->isVisible();
            // Qt's own dispatcher holds a timer's next event back while one is handled; one that comes all the
            // same must be skipped.
            QTimerEvent tick(Form1->Timer2->timerId());
            QCoreApplication::sendEvent(Form1->Timer2, &tick);
            reloadDelayWhileOpen = Form1->OwdListReloadDelay;
            Form7->Button1Click();
        });
        Form1->Timer2->start();
        QTest::qWait(1000);
        Form1->Timer2->stop();

        QVERIFY(noteWasOpen);
        // The first tick was held at its send step; no other tick ran meanwhile.
        QCOMPARE(reloadDelayWhileOpen, 100);
        // Once the note is closed the held tick goes on and later ones follow, so the counter
        // falls. This shows that the ticks were kept out only for as long as the note was open.
        QVERIFY(Form1->OwdListReloadDelay < 100);
        QVERIFY(!Form7->isVisible());
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(ConnectionSupervisionTest)
#include "connection_supervision_test.moc"
