/*
 * Drives the stepwise settings write of Form1 against a simulated controller and compares
 * commands, tick numbers and widget states with fixed expectations. Text colour carries the state
 * between the parts: Edit leaves an editor red, Button18Click or Button103Click starts a run,
 * RunWrite steps it until the state is 0 again, and an editor whose value went out is black
 * afterwards. Commands are checked at both ends, in LastSentCommand on the form and in the log of
 * the controller behind Link. Most tests call Connect first, because without a link both buttons
 * refuse to start.
 */
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "control_text.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_restore_page.h"
#include "simulated_link.h"
#include "workbench/general_reset_page.h"
#include "workbench/main_window.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

// Opaque colours with the alpha value in the top byte. They are compared for equality with
// TextColor, so the alpha byte has to match too.
constexpr quint32 Red = 0xFFFF0000;
constexpr quint32 Black = 0xFF000000;

QWidget *Control(const QString &name)
{
    auto *control = Form1->findChild<QWidget *>(name);
    // Ends the whole test program on a misspelt name, so callers can use the result without a null
    // check.
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

// As the user or a project restore leaves an edited value: its text in red.
void Edit(const QString &name, const QString &text)
{
    QWidget *control = Control(name);
    // Any name that is not a combo box must belong to a QLineEdit.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setEditText(text);
    else
        qobject_cast<QLineEdit *>(control)->setText(text);
    // Set by hand, because setting text from code does not emit Qt's textEdited signal, so nothing
    // bound to that signal would mark the editor.
    SetTextColor(control, Red);
}

void Edit(const QStringList &edits)
{
    // Splits at the first equals sign only: "Edit17=3,1,20" gives the name Edit17 and the text
    // 3,1,20, and "ComboEdit2=" gives an empty text.
    for (const QString &edit : edits)
        Edit(edit.section(u'=', 0, 0), edit.section(u'=', 1));
}

// Runs the write tick by tick until it is idle again; each command as "tick:command".
QStringList RunWrite(int *ticks = nullptr)
{
    QStringList sent;
    int tick = 0;
    do {
        // Cleared before each step, so that a command from an earlier tick is not recorded again
        // on a tick that sends nothing.
        Form1->LastSentCommand.clear();
        Form1->SettingsWriteStep();
        ++tick;
        // The step runs before the state is tested, so even an idle form counts one tick. The
        // limit of 200 ends the loop if the state never returns to 0; the longest run expected
        // here takes 46.
        if (!Form1->LastSentCommand.isEmpty())
            sent.append(QStringLiteral("%1:%2").arg(tick).arg(Form1->LastSentCommand));
    } while (Form1->SettingsWriteState != 0 && tick < 200);
    if (ticks)
        *ticks = tick;
    return sent;
}

QStringList WithoutTicks(const QStringList &sent)
{
    // Cuts at the first colon only, so "9:set,owb,polltime,120" becomes "set,owb,polltime,120" and
    // a colon inside a command would survive.
    QStringList commands;
    for (const QString &entry : sent)
        commands.append(entry.section(u':', 1));
    return commands;
}

// Sixteen edits, listed in the order in which the run sends them. ON and OFF go out as 1 and 0,
// for example ComboEdit1=ON as set,sys,kalsend,1; numbers go out unchanged.
const QStringList AllEdited = {"ComboEdit1=ON", "ComboEdit2=60",  "ComboEdit3=OFF", "ComboEdit4=240",
                               "ComboEdit5=ON", "ComboEdit6=0",   "ComboEdit7=120", "ComboEdit8=2",
                               "ComboEdit9=30", "ComboEdit10=1",  "ComboEdit11=ON", "ComboEdit12=OFF",
                               "ComboEdit13=2", "ComboEdit17=ON", "ComboEdit27=ON", "Edit17=3,1,20"};

} // namespace

// The write of the edited settings to the controller: its commands and their ticks, the restore branch, the
// sensor-finder run, the TRANSMIT buttons and a write read back from the simulated controller.
class SettingsWriteTest : public QObject
{
    Q_OBJECT

    SimulatedLink *Link = nullptr;

    void Connect()
    {
        QVERIFY(Link->ConnectTcp());
        Form1->NetConnected = 1;
        // Drops messages recorded so far, so that ShownMessages lists only what the test itself
        // causes.
        Form7->Shown.clear();
    }

    QStringList ControllerLog(int expected)
    {
        // Commands reach the controller through the event loop, after the form has already
        // recorded them. A timeout gives an empty list, which fails the caller's comparison, and
        // surplus commands that have arrived are returned as well.
        if (!QTest::qWaitFor([&] { return Link->Controller.Log.size() >= expected; }))
            return {};
        QStringList commands;
        for (const FakeController::Command &command : Link->Controller.Log)
            commands.append(command.Text);
        return commands;
    }

private slots:
    // Runs before each test function and each data row, so no link or controller log is carried
    // from one row to the next.
    void init() { Link = new SimulatedLink; }
    void cleanup() { delete Link; }

    void onlyThePollTimeAtItsTicks()
    {
        Connect();
        Edit("ComboEdit7", "120");
        Form1->Button18Click();

        int ticks = 0;
        const QStringList sent = RunWrite(&ticks);
        // The bus is paused before the value is written and started again after it. The tick
        // numbers are part of the expectation, so a changed pause between the steps fails here
        // even if the commands stay the same.
        QCOMPARE(sent, QStringList({"1:set,sys,run,0", "9:set,owb,polltime,120", "28:set,sys,run,1"}));
        // One tick more than the 32 of a run with nothing edited.
        QCOMPARE(ticks, 33);
        QCOMPARE(TextColor(Control("ComboEdit7")), Black);
        // The controller has to receive the same commands in the same order as the form recorded.
        QCOMPARE(ControllerLog(3), WithoutTicks(sent));

        SettingsMainPage *page = Form1->TabItem13;
        for (QWidget *button :
             std::initializer_list<QWidget *>{page->Button17, page->Button19, Form1->TabItem15->Button16})
            QVERIFY(!button->isHidden());
        QCOMPARE(Opacity(page->ProgressBar1), 0.0);
        // The click that starts the run sets this opacity to 0 and the end of the run sets it to
        // 1; savePermanentHidesTheMarkers covers how it goes back to 0.
        QCOMPARE(Opacity(page->Rectangle40), 1.0);
        // An ordinary run shows no notes and saves nothing.
        QCOMPARE(ShownMessages(), QStringList());
    }

    void transmitPreparesThePage()
    {
        Connect();
        SettingsMainPage *page = Form1->TabItem13;
        // Made visible first, so that the 0 checked below can only come from the click.
        SetOpacity(page->Rectangle40, 1);
        Form1->Button18Click();
        // State 0 is idle, 1 starts the settings run and 100 starts the sensor-finder run.
        QCOMPARE(Form1->SettingsWriteState, 1);
        QCOMPARE(page->ProgressBar1->value(), 0);
        QCOMPARE(Opacity(page->ProgressBar1), 1.0);
        QCOMPARE(Opacity(page->Rectangle40), 0.0);
        for (QWidget *button :
             std::initializer_list<QWidget *>{page->Button17, page->Button19, Form1->TabItem15->Button16})
            QVERIFY(button->isHidden());
        // TRANSMIT itself stays visible, so it can be clicked during a run;
        // transmitIgnoredWhileRunning covers that case.
        QVERIFY(!page->Button18->isHidden());

        // The bar follows the state after each tick.
        for (int tick = 0; tick < 5; ++tick)
            Form1->SettingsWriteStep();
        // Five ticks bring the state to 9, not 5, so a bar that merely counted ticks would fail.
        QCOMPARE(page->ProgressBar1->value(), Form1->SettingsWriteState);
    }

    // The buttons that a run hides keep their places, so that nothing moves under the pointer: neither the rows of
    // the settings page nor "LOAD FACTORY SETTINGS" below the hidden "LOAD FACTORY DEFAULT".
    void hiddenButtonsKeepTheirPlaces()
    {
        Connect();
        // The first two groups belong to the settings run, the third to the sensor-finder run.
        const QList<QWidget *> groups{Form1->TabItem13->Button17->parentWidget(),
                                      Form1->TabItem15->Button16->parentWidget(),
                                      Form1->TabItem19->Button102->parentWidget()};
        QList<QSize> sizes;
        // Taken before any button is hidden. A layout normally leaves hidden widgets out of its
        // size hint, so an unchanged hint shows that their space is kept.
        for (QWidget *group : groups)
            sizes.append(group->layout()->sizeHint());
        Form1->Button18Click();
        QCOMPARE(groups[0]->layout()->sizeHint(), sizes[0]);
        QCOMPARE(groups[1]->layout()->sizeHint(), sizes[1]);
        // The first run has to finish, since Button103Click is ignored while the state is not 0.
        RunWrite();
        Form1->Button103Click();
        QVERIFY(Form1->TabItem19->Button102->isHidden());
        QCOMPARE(groups[2]->layout()->sizeHint(), sizes[2]);
    }

    void runLengths_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("skipped"); // editors that stay red

        // The shortest settings run: the bus is paused and started even if there is nothing to
        // write, and 32 ticks pass.
        QTest::newRow("nothing edited") << QStringList() << QStringList{"set,sys,run,0", "set,sys,run,1"} << 32
                                        << QStringList();
        // Sixteen edits give sixteen commands between the pause and the start, but only 14 extra
        // ticks, 46 instead of 32. Edit17 is one that adds none, as the row "pasted line break"
        // shows.
        QTest::newRow("everything edited")
            << AllEdited << QStringList{"set,sys,run,0",         "set,sys,kalsend,1",       "set,sys,kalsendtime,60",
                                        "set,sys,kalrec,0",      "set,sys,kalrectime,240",  "set,sys,dataprint,1",
                                        "set,sys,datatime,0",    "set,owb,polltime,120",    "set,owb,search,2",
                                        "set,owb,searchtime,30", "set,owd,format,1",        "set,owd,DS2408INV,1",
                                        "set,owb,owdid,0",       "set,sys,debug,2",         "set,owb,autovaskor,1",
                                        "set,owb,autovaskor3,1", "set,sys,kalalarm,3,1,20", "set,sys,run,1"}
            << 46 << QStringList();
        // Neither "on" nor an empty text yields a command. Both editors stay red, and the run is
        // no longer than one with nothing edited.
        QTest::newRow("switch in lower case, emptied editor")
            << QStringList{"ComboEdit1=on", "ComboEdit2="} << QStringList{"set,sys,run,0", "set,sys,run,1"} << 32
            << QStringList{"ComboEdit1", "ComboEdit2"};
        // The line break inside the text is taken out, so 0,1\r\n,0 goes out as the single command
        // value 0,1,0.
        QTest::newRow("pasted line break")
            << QStringList{"Edit17=0,1\r\n,0"}
            << QStringList{"set,sys,run,0", "set,sys,kalalarm,0,1,0", "set,sys,run,1"} << 32 << QStringList();
    }

    void runLengths()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, commands);
        QFETCH(int, ticks);
        QFETCH(QStringList, skipped);

        Connect();
        // A value that was loaded, not edited, is not written.
        qobject_cast<QComboBox *>(Control("ComboEdit3"))->setEditText("ON");
        Edit(edits);
        Form1->Button18Click();
        int ran = 0;
        QCOMPARE(WithoutTicks(RunWrite(&ran)), commands);
        QCOMPARE(ran, ticks);
        // Written editors turn black; skipped ones stay red.
        for (const QString &edit : edits) {
            const QString name = edit.section(u'=', 0, 0);
            QCOMPARE(TextColor(Control(name)), skipped.contains(name) ? Red : Black);
        }
    }

    void restoreRunReloadsAndSaves()
    {
        Connect();
        // With both tags at 1 the run takes the restore branch, which adds the reload, the save
        // and the notes.
        SetTag(Form1->RESTORE->Button65, 1);
        SetTag(Form1->TabItem14->Button87, 1);
        Edit("ComboEdit7", "120");
        Form1->Button18Click();

        const QStringList sent = RunWrite();
        // Ticks 1, 9 and 28 are those of an ordinary run. The reload at 22 and the save at 24 fall
        // in between, after the write and while the bus is still paused.
        QCOMPARE(sent, QStringList({"1:set,sys,run,0", "9:set,owb,polltime,120", "22:get,sys,setting",
                                    "24:set,sys,save", "28:set,sys,run,1"}));
        QCOMPARE(ShownMessages(), QStringList({"INFO: STOP RUNNING OWB...", "INFO: WRITE SETTINGS...",
                                               "INFO: LOAD AND SAVE SETTINGS...", "INFO: START RUNNING OWB..."}));
        // The notes carry no buttons, so the user cannot answer them; the run has closed the
        // dialog itself by the time it ends.
        for (const TForm7::ShownMessage &note : Form7->Shown)
            QCOMPARE(note.Buttons, quint8(0));
        QVERIFY(!Form7->isVisible());
        // Both tags are cleared by the run, so the next one is an ordinary run unless they are set
        // again.
        QCOMPARE(Tag(Form1->RESTORE->Button65), 0);
        QCOMPARE(Tag(Form1->TabItem14->Button87), 0);

        // The reload emptied the editors; the controller's answer fills them with what was written.
        QVERIFY(Link->TickUntil([] { return ShownText("ComboEdit7") == u"120"; }));
        QCOMPARE(Link->Simulated.Settings.Saves, 1);
        // A value filled in by the controller's answer counts as loaded, so a further run would
        // not send it.
        QCOMPARE(TextColor(Control("ComboEdit7")), Black);
    }

    void sensorFinderRun_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("ticks");

        // Three ticks plus one for each command: 5, 4 and 3 in these rows. The LED command moves
        // from tick 3 to tick 2 if the other is not sent. The capital in "Set" is part of the
        // expected text, and the bus is not paused.
        QTest::newRow("both edited") << QStringList{"ComboEdit20=120", "ComboEdit19=1"}
                                     << QStringList{"1:set,owd,findset,2,120", "3:Set,owd,findset,3,1"} << 5;
        QTest::newRow("only the LED") << QStringList{"ComboEdit19=0"} << QStringList{"2:Set,owd,findset,3,0"} << 4;
        QTest::newRow("nothing edited") << QStringList() << QStringList() << 3;
    }

    void sensorFinderRun()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, sent);
        QFETCH(int, ticks);

        Connect();
        Edit("ComboEdit7", "120"); // not the finder's: stays for the settings run
        Edit(edits);
        SensorFinderSettingsPage *page = Form1->TabItem19;
        Form1->Button103Click();
        QCOMPARE(Form1->SettingsWriteState, 100);
        QVERIFY(page->Button102->isHidden());
        QCOMPARE(Opacity(page->ProgressBar5), 1.0);

        int ran = 0;
        QCOMPARE(RunWrite(&ran), sent);
        QCOMPARE(ran, ticks);
        // Unlike an ordinary settings run, this one shows a note, and closes it again at its end.
        QCOMPARE(ShownMessages(), QStringList{"INFO: WRITE SETTINGS..."});
        QVERIFY(!Form7->isVisible());
        QVERIFY(!page->Button102->isHidden());
        QCOMPARE(Opacity(page->ProgressBar5), 0.0);
        QCOMPARE(TextColor(Control("ComboEdit7")), Red);
    }

    // A value still waiting for its range re-check is checked before it can be written, wherever it was typed.
    void outOfRangeIsNeverSent()
    {
        Connect();
        // Typed with key events instead of Edit, so the editor's own input handling and its
        // delayed range check take part. The click has to settle that check at once, which empties
        // the editor.
        QTest::keyClicks(Control("ComboEdit2"), "6");
        Form1->Button18Click();
        QCOMPARE(ShownText("ComboEdit2"), QString());

        // This tick sends set,sys,run,0 outside RunWrite, which is why only the start command is
        // expected below.
        Form1->SettingsWriteStep();
        QTest::keyClicks(Control("ComboEdit4"), "7"); // typed while the run goes on, before its step
        QCOMPARE(WithoutTicks(RunWrite()), QStringList{"set,sys,run,1"});
        QCOMPARE(ShownText("ComboEdit4"), QString());

        QTest::keyClicks(Control("ComboEdit20"), "30");
        // The sensor-finder run settles a waiting check in the same way: 30 is refused and nothing
        // is sent.
        Form1->Button103Click();
        QCOMPARE(RunWrite(), QStringList());
    }

    void transmitIgnoredWhileRunning()
    {
        Connect();
        Form1->Button18Click();
        for (int tick = 0; tick < 5; ++tick)
            Form1->SettingsWriteStep();
        QCOMPARE(Form1->SettingsWriteState, 9);
        Form1->Button18Click();
        QCOMPARE(Form1->SettingsWriteState, 9);
        Form1->Button103Click();
        QCOMPARE(Form1->SettingsWriteState, 9);
        // An ignored click must not prepare the sensor-finder page either, since no run would
        // follow to bring the button back.
        QVERIFY(!Form1->TabItem19->Button102->isHidden());
        QCOMPARE(ShownMessages(), QStringList());
    }

    void transmitNeedsALink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("state");
        // The state column is the one expected after Button18Click; any link, serial or network,
        // is enough to start.
        QTest::newRow("none") << "none" << 0;
        QTest::newRow("serial only") << "serial" << 1;
        QTest::newRow("network") << "network" << 1;
    }

    void transmitNeedsALink()
    {
        QFETCH(QString, link);
        QFETCH(int, state);

        if (link == u"serial")
            QVERIFY(Link->OpenSerial(Link->Controller.PtyPath()));
        if (link == u"network")
            Connect();
        Form7->Shown.clear();
        Form1->Button18Click();
        QCOMPARE(Form1->SettingsWriteState, state);
        // Put back to idle by hand, as Button103Click would otherwise be ignored because of the
        // run just started.
        Form1->SettingsWriteState = 0;
        Form1->Button103Click();
        QCOMPARE(Form1->SettingsWriteState, state == 0 ? 0 : 100);
        // One refusal for each of the two clicks.
        const QStringList refused{"INFORMATION: PLEASE CONNECT TO CONTROLLER.",
                                  "INFORMATION: PLEASE CONNECT TO CONTROLLER."};
        QCOMPARE(ShownMessages(), state == 0 ? refused : QStringList());
        // Still hidden if a run was started, because resetting the state by hand skips the end of
        // the run that shows the button again.
        QCOMPARE(Form1->TabItem13->Button17->isHidden(), state != 0);
    }

    void loadWithTagOneOnlyEmpties()
    {
        Edit("ComboEdit7", "5");
        Edit("Edit17", "0,1,0");
        SettingsMainPage *page = Form1->TabItem13;
        // A tag of 1 works for one click: that click empties the editors, sends nothing and clears
        // the tag. The second click below is then an ordinary load.
        SetTag(page->Button17, 1);
        Form1->LastSentCommand.clear();
        Form1->Button17Click();
        QCOMPARE(Form1->LastSentCommand, QString());
        QCOMPARE(Tag(page->Button17), 0);
        for (const QString &name : QStringList{"ComboEdit7", "Edit17"}) {
            QCOMPARE(ShownText(name), QString());
            // Emptied editors also lose the red mark, so a later write does not take them for
            // edited.
            QCOMPARE(TextColor(Control(name)), Black);
        }
        Form1->Button17Click();
        QCOMPARE(Form1->LastSentCommand, QString("get,sys,setting"));
    }

    void writeReadsBack()
    {
        Connect();
        Edit({"ComboEdit1=OFF", "ComboEdit7=120", "ComboEdit13=2", "ComboEdit27=ON", "Edit17=3,1,20"});
        Form1->Button18Click();
        RunWrite();
        Edit("ComboEdit20", "150");
        Form1->Button103Click();
        RunWrite();
        // Waits until both writes have arrived in the simulated settings, so that the loads below
        // read the new values.
        QTRY_COMPARE(Link->Simulated.Settings.Value("POLLTIME"), QString("120"));
        QTRY_COMPARE(Link->Simulated.Settings.FinderSetting(2), QString("150"));

        QTest::mouseClick(Form1->TabItem13->Button17, Qt::LeftButton);
        QTest::mouseClick(Form1->TabItem19->Button102, Qt::LeftButton);
        // Two separate loads are under way, so one editor from each has to show its value.
        QVERIFY(Link->TickUntil([] { return ShownText("Edit17") == u"3,1,20" && ShownText("ComboEdit20") == u"150"; }));
        // ComboEdit2 was not written here; its 120 is the controller's own value and shows that a
        // load also fills untouched editors.
        const QStringList expected{"ComboEdit1=OFF", "ComboEdit7=120", "ComboEdit13=2", "ComboEdit27=ON",
                                   "ComboEdit2=120"};
        for (const QString &pair : expected) {
            const QString name = pair.section(u'=', 0, 0);
            // The name is part of both sides, so a failure message tells which editor is wrong.
            QCOMPARE(name + "=" + ShownText(name), pair);
            QCOMPARE(TextColor(Control(name)), Black);
        }
    }

    void savePermanentHidesTheMarkers()
    {
        Connect();
        // Both are made visible first, so that the zeros below must result from the save.
        SetOpacity(Form1->TabItem13->Rectangle40, 1);
        SetOpacity(Form1->TabItem25->Rectangle58, 1);
        QTest::mouseClick(Form1->TabItem25->Button124, Qt::LeftButton);
        QVERIFY(Link->TickUntil([] { return Opacity(Form1->TabItem13->Rectangle40) == 0.0; }));
        QCOMPARE(Opacity(Form1->TabItem25->Rectangle58), 0.0);
        QCOMPARE(ControllerLog(1), QStringList{"set,sys,save"});
    }
};

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(SettingsWriteTest)
#include "settings_write_test.moc"
