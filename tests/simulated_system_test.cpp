// The system area of the simulated controller: what it answers, that writes read back, its error replies, and that
// the workbench's reply parser understands its lines.
#include <QCheckBox>
#include <QTest>

#include "control_text.h"
#include "fake_controller.h"
#include "link/colours.h"
#include "link/shapes.h"
#include "simulated_controller.h"
#include "simulated_system.h"
#include "test_windows.h"
#include "workbench/analog_io_page.h"
#include "workbench/digital_io_page.h"
#include "workbench/main_window.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

// Fixes the host clock, so the expected replies can contain 09:00:00 and 03.03.24 whatever the
// real time is.
const QDateTime HostTime(QDate(2024, 3, 3), QTime(9, 0, 0));

} // namespace

// Works on two levels: most tests ask System directly, while writesReadBack and undefinedCommands
// use a whole SimulatedController, where the other areas and the error replies take part.
class SimulatedSystemTest : public QObject
{
    Q_OBJECT

    SimulatedSystem System;

    QStringList Ask(const QString &command) { return System.Answer(command).value_or(QStringList{"<none>"}); }

private slots:
    void init()
    {
        // A fresh object for each test and data row, so a write such as set,sys,run,0 has no
        // effect on the next row. The clock is set after the assignment, which would otherwise
        // replace it.
        System = SimulatedSystem();
        System.HostClock = [] { return HostTime; };
    }

    void answers_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("reply");
        QTest::newRow("bus state") << "get,sys,run" << QStringList{"_RUN|1"};
        // The whole list is compared, so the order and the number of lines count too. The serial
        // number is put together from parts: C-, the number 42 padded to 00042, and the year 24.
        QTest::newRow("information") << "get,sys,info"
                                     << QStringList{"_ARTNO|1000120",
                                                    "_SERNO|C-0004224",
                                                    "_FW|V1.24_100",
                                                    "_HW|V1.2",
                                                    "_MCU|3",
                                                    "_CONTNO|1",
                                                    "_NUMBER|H3N",
                                                    "_DESCRIPTION|HALLE 3 NORD",
                                                    "_LATITUDE|47.3769",
                                                    "_LONGITUDE|8.5417",
                                                    "_HEIGHT|408",
                                                    "_SYSALARM|1",
                                                    "_ALARM|0",
                                                    "_TEMPMIN|-20",
                                                    "_TEMPMAX|60",
                                                    "_HUMMAX|90",
                                                    "_DPMAX|3",
                                                    "_TIME|09:00:00",
                                                    "_DATE|03.03.24"};
        // _SYS1_1 and _SYS2_1 are bit masks: 5 is binary 101, so the first and third inputs are
        // on, and 0 means that no output is. The _SEN values are padded to five digits, while
        // _SYS3 is not.
        QTest::newRow("inputs, outputs and analog values")
            << "get,sys,data" << QStringList{"_TIME|09:00:00", "_DATE|03.03.24", "_SYS1_1|5",   "_SYS2_1|0",  "_SYS3|0",
                                             "_SEN1|02150",    "_SEN2|00870",    "_SEN3|00000", "_SEN4|01234"};
        QTest::newRow("clock") << "get,sys,time" << QStringList{"_TIME|09:00:00"};
        QTest::newRow("input-to-output mode") << "get,sys,dio" << QStringList{"_DIO|0"};
        // The verb is accepted with a capital too, which matters because the sensor-finder run
        // sends one of its commands as "Set".
        QTest::newRow("upper-case verb") << "Set,sys,run,0" << QStringList{"_RUN|0"};
        // Values outside the range get _ERR|13 in place of an acknowledgement. The rows sit just
        // past the limits: bus state 2 after 0 and 1, controller number 241 after 240, output 6
        // after 5.
        QTest::newRow("refused bus state") << "set,sys,run,2" << QStringList{"_ERR|13"};
        QTest::newRow("refused controller number") << "set,sys,contno,241" << QStringList{"_ERR|13"};
        QTest::newRow("refused output") << "set,sys,out,6,1" << QStringList{"_ERR|13"};
        QTest::newRow("refused time") << "set,sys,time,25:00:00" << QStringList{"_ERR|13"};
        // A known command of another area gives no answer at all, not an error, so the caller can
        // tell "not mine" from "refused".
        QTest::newRow("settings are another area's") << "get,sys,setting" << QStringList{"<none>"};
        QTest::newRow("devices are another area's") << "get,owb,listall1" << QStringList{"<none>"};
    }
    void answers()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, reply);
        QCOMPARE(Ask(command), reply);
    }

    // Each row names a write, its one-line acknowledgement, the command that reads the value back
    // and the line expected somewhere in that reply.
    void writesReadBack_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("acknowledgement");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("readLine");
        QTest::newRow("bus paused") << "set,sys,run,0"
                                    << "_RUN|0"
                                    << "get,sys,run"
                                    << "_RUN|0";
        QTest::newRow("controller number") << "set,sys,contno,240"
                                           << "_CONTNO|240"
                                           << "get,sys,info"
                                           << "_CONTNO|240";
        QTest::newRow("latitude") << "set,sys,latitude,48.1"
                                  << "_LATITUDE|48.1"
                                  << "get,sys,info"
                                  << "_LATITUDE|48.1";
        // An empty value is accepted and stored. The line then ends with the separator and is not
        // left out.
        QTest::newRow("empty description") << "set,sys,description,"
                                           << "_DESCRIPTION|"
                                           << "get,sys,info"
                                           << "_DESCRIPTION|";
        QTest::newRow("alarm limit") << "set,sys,tempmax,45"
                                     << "_TEMPMAX|45"
                                     << "get,sys,info"
                                     << "_TEMPMAX|45";
        QTest::newRow("system alarm off") << "set,sys,sysalarm,0"
                                          << "_SYSALARM|0"
                                          << "get,sys,info"
                                          << "_SYSALARM|0";
        // Output n is bit n-1 of the mask, so output 3 reads back as 4.
        QTest::newRow("output 3 on") << "set,sys,out,3,1"
                                     << "_SYS2_1|4"
                                     << "get,sys,data"
                                     << "_SYS2_1|4";
        QTest::newRow("analog output") << "set,sys,outA,550"
                                       << "_SYS3|550"
                                       << "get,sys,data"
                                       << "_SYS3|550";
        QTest::newRow("input-to-output mode") << "set,sys,dio,2"
                                              << "_DIO|2"
                                              << "get,sys,dio"
                                              << "_DIO|2";
        // The factory commands acknowledge under their own key, but the value reads back under the
        // identity's key, here _ARTNO instead of _FACID.
        QTest::newRow("factory article") << "set,sys,facid,1000130"
                                         << "_FACID|1000130"
                                         << "get,sys,info"
                                         << "_ARTNO|1000130";
        // Only the number part changes: 58 is padded to 00058 and the year 24 stays, which gives
        // C-0005824.
        QTest::newRow("factory serial") << "set,sys,facserial,58"
                                        << "_FACSERIAL|58"
                                        << "get,sys,info"
                                        << "_SERNO|C-0005824";
        // The counterpart to the row above: the year becomes 25 and the number 00042 stays.
        QTest::newRow("factory year") << "set,sys,facdom,25"
                                      << "_FACDOM|25"
                                      << "get,sys,info"
                                      << "_SERNO|C-0004225";
        QTest::newRow("factory hardware") << "set,sys,fachw,V1.3"
                                          << "_FACHW|V1.3"
                                          << "get,sys,info"
                                          << "_HW|V1.3";
    }
    // Through the whole controller: the factory commands are an area of their own that writes the identity.
    void writesReadBack()
    {
        QFETCH(QString, write);
        QFETCH(QString, acknowledgement);
        QFETCH(QString, read);
        QFETCH(QString, readLine);
        // A new controller for each row, so every write starts from the default values. The member
        // System is not used here.
        SimulatedController controller;
        const auto ask = [&controller](const QString &command) {
            return controller.Answer(command).value_or(QStringList{"<none>"});
        };
        QCOMPARE(ask(write), QStringList{acknowledgement});
        // Only the one line has to be present, as get,sys,info returns many. The whole reply is
        // printed on failure.
        QVERIFY2(ask(read).contains(readLine), qPrintable(ask(read).join(' ')));
    }

    void outputsAreSwitchedOneByOne()
    {
        // Outputs 1 and 5 set bits 0 and 4, a mask of 1 + 16 = 17. Switching output 1 off must
        // clear its own bit only, which leaves 16.
        Ask("set,sys,out,1,1");
        Ask("set,sys,out,5,1");
        QCOMPARE(Ask("set,sys,out,1,0"), QStringList{"_SYS2_1|16"});
    }

    void clockRunsOnFromWhatWasSet()
    {
        QCOMPARE(Ask("set,sys,time,18:30:05"), QStringList{"_TIME|18:30:05"});
        QCOMPARE(Ask("set,sys,date,31.12.25"), QStringList{"_DATE|31.12.25"});
        // Setting the date must leave the time that was set before it unchanged.
        QCOMPARE(Ask("get,sys,time"), QStringList{"_TIME|18:30:05"});
        // The host clock moves from 09:00 to 15:00. The controller's clock keeps its distance from
        // it, so 18:30:05 on 31.12.25 passes midnight and becomes 00:30:05 on 01.01.26.
        System.HostClock = [] { return HostTime.addSecs(6 * 3600); };
        QCOMPARE(Ask("get,sys,time"), QStringList{"_TIME|00:30:05"});
        QCOMPARE(Ask("get,sys,date"), QStringList{"_DATE|01.01.26"});
    }

    void undefinedCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("reply");
        // The error number tells which part of the command is unknown: 1 for the verb, 2 for the
        // object, 3 for the parameter.
        QTest::newRow("unknown verb") << "put,sys,run" << QStringList{"_ERR|1"};
        QTest::newRow("unknown object") << "get,bus,run" << QStringList{"_ERR|2"};
        QTest::newRow("unknown parameter") << "get,sys,weather" << QStringList{"_ERR|3"};
        QTest::newRow("a system command") << "get,sys,run" << QStringList{"_RUN|1"};
        // The object "test" is as unknown to the controller as "bus", but this exact command
        // stands in the fake's own table. No reply may be computed for it, or _ERR|2 would hide
        // the entry.
        QTest::newRow("the fake's own table") << "get,test,line" << QStringList{"<table>"};
    }
    void undefinedCommands()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, reply);
        // Declared before the controller that attaches to it, so it is destroyed after it.
        FakeController fake;
        fake.Replies.insert("get,test,line", {"_TEST|1"});
        SimulatedController controller;
        controller.Attach(fake);
        QCOMPARE(fake.ComputedReply(command).value_or(QStringList{"<table>"}), reply);
    }

    // The lines are those that the workbench's reply rows read.
    void workbenchUnderstandsTheReplies()
    {
        TestWindows windows;
        // Outputs 1 and 3 are on. The fields are set directly, so this test depends on the replies
        // alone and not on the write commands.
        System.Outputs = 0b00101;
        System.AnalogOutput = 1234;
        for (const QString &command : QStringList{"get,sys,info", "get,sys,data", "get,sys,run"}) {
            // Lines are passed to the parser one at a time, in the order of the reply.
            for (const QString &line : Ask(command))
                Form1->BefehlAuswerten(line);
        }
        // Some texts are derived from the lines: C-0004224 is also split into 00042 for Edit24 and
        // 24 for Edit25, and Text77 joins the separate time and date lines.
        const QList<std::pair<const char *, QString>> shown{{"Text17", "1000120"},
                                                            {"Text19", "C-0004224"},
                                                            {"Text21", "V1.24_100"},
                                                            {"Text22", "V1.2"},
                                                            {"Text344", "3"},
                                                            {"SpinBox1", "1"},
                                                            {"Edit24", "00042"},
                                                            {"Edit25", "24"},
                                                            {"Text346", "HALLE 3 NORD"},
                                                            {"Text348", "H3N"},
                                                            {"Text318", "47.3769"},
                                                            {"Text322", "408"},
                                                            {"Text77", "09:00:00 - 03.03.24"}};
        for (const auto &[name, text] : shown)
            QCOMPARE(ShownText(name), text);
        QCOMPARE(Form1->InfoLoaded, quint8(1));
        QCOMPARE(Form1->McuSeries, 3);
        // V1.24_100 is taken apart into 124, the part before the underscore without its dot, and
        // the build number 100.
        QCOMPARE(Form1->ControllerFwMajor, 124);
        QCOMPARE(Form1->ControllerFwBuild, 100);
        QCOMPARE(Form1->TabItem25->ComboEdit32->currentText(), QString("ON"));
        QVERIFY(!Form1->TabItem25->CheckBox11->isChecked());
        // Both masks hold 5 here, the inputs by default and the outputs from the assignment above,
        // so in each group the first circle is active and the second is not.
        QCOMPARE(Form1->TabItem12->Circle1->Fill(), Colours::Active);
        QCOMPARE(Form1->TabItem12->Circle2->Fill(), Colours::Inactive);
        QCOMPARE(Form1->TabItem12->Circle3->Fill(), Colours::Active);
        QCOMPARE(Form1->TabItem12->Circle8->Fill(), Colours::Active);
        QCOMPARE(Form1->TabItem12->Circle9->Fill(), Colours::Inactive);
        // Only the beginning is compared: the raw value and the first digits of the converted one.
        // The rest of the text is left open.
        QVERIFY(Form1->TabItem23->Text62->text().startsWith("1234 (12"));
        QCOMPARE(Form1->Circle17->Fill(), Colours::Green);
    }
};

// Each of the two test files defines its own main this way, so they have to be built as separate
// programs.
QTEST_MAIN(SimulatedSystemTest)
#include "simulated_system_test.moc"
