// The chart window's timer, records, MODBUS poll cycle and settings, and the storage-folder dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <cerrno>
#include <qcustomplot.h>

#include "chart_lines.h"
#include "control_text.h"
#include "file_size_limit.h"
#include "link/ini_file.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "recording/chart_record.h"
#include "recording/chart_window.h"
#include "recording/color_combo_box.h"
#include "recording/storage_folder_dialog.h"
#include "simulated_chart_values.h"
#include "simulated_link.h"
#include "test_files.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

// The send routine is replaced in this program by a recorder while SendsRecorded holds: the linker hands its calls
// to the __wrap_ function below (the --wrap option in tests/CMakeLists.txt), which otherwise passes them on.
namespace {

// Drives the chart window by hand: tests feed value lines to Chartdarstellung, then call the timer
// routine a fixed number of times and read back the record files, the poll requests or the
// controls. A value waits in ChartLineValue until a record is written, so records and poll cycles
// depend on counted ticks and not on real time. Wall-clock time comes from a settable value, which
// makes file names and rows predictable. Calls to the send routine land in a list while recording
// is on; the tests that talk to a simulated controller switch that off before they connect.
struct SentRequest
{
    QString Command;
    quint8 Mode;
    std::array<quint8, 31> Units;
    quint8 FirstUnit;
};

// Requests in the order they were made; init() empties the list, so sizes and indexes count from
// the start of each test.
QList<SentRequest> Sent;
// Set by init() for each test and dropped in cleanup(). A test that needs a real exchange with a
// controller sets it to false itself.
bool SendsRecorded = false;

} // namespace

extern "C" {
// The linker binds this name to the original routine. It is the mangled form of
// TForm1::TcpUdpRsClient1Senden(const QString &, quint8), so a changed class, method name or
// parameter type needs both names here and the linker option changed with it.
void __real__ZN6TForm121TcpUdpRsClient1SendenERK7QStringh(TForm1 *form, const QString &cmd, quint8 mode);
// A member function receives its object as a hidden first argument, which this plain function
// takes as "form". extern "C" keeps the compiler from mangling the already mangled name again,
// which would leave the linker without a match.
void __wrap__ZN6TForm121TcpUdpRsClient1SendenERK7QStringh(TForm1 *form, const QString &cmd, quint8 mode)
{
    if (!SendsRecorded) {
        __real__ZN6TForm121TcpUdpRsClient1SendenERK7QStringh(form, cmd, mode);
        return;
    }
    // Unit table and first unit are copied at the moment of the call, because they belong to the
    // form and may have changed by the time a test looks at them.
    Sent.append({cmd, mode, form->ModbusUnitTable, form->ModbusUnit});
}
}

namespace {

using ChartIntake::NoValue;

const QDateTime Start(QDate(2026, 12, 14), QTime(21, 45, 3));
// Spells out Start as yyyyMMdd_HHmmss, so 14.12.2026 21:45:03 gives this name; the two constants
// must be changed together.
const QString FirstFile = QStringLiteral("20261214_214503.csv");

// Calls the timer routine directly, so exactly "count" steps have run on return and no test waits
// for them. One tick stands for 100 ms: 20 ticks are 2 s of program time.
void Ticks(int count)
{
    for (int i = 0; i < count; ++i)
        Form16->Timer1Timer();
}

QStringList RecordLines(const QString &name)
{
    // Rows end in CR LF, so splitting a complete file leaves one empty piece after the last row,
    // which is dropped. A row cut off part-way has no such end and would stay in the list, where a
    // comparison finds it.
    QStringList lines = QString::fromLatin1(FileBytes(Form1->DataDir + name)).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList RecordFiles()
{
    // Sorted by name, which puts "20261214_214503.csv" before its "_1" and "_2" successors, as '.'
    // sorts before '_'. Directories are left out, even those named like a record file.
    return QDir(Form1->DataDir).entryList({"*.csv"}, QDir::Files, QDir::Name);
}

} // namespace

// The tests build their windows themselves instead of in init(), since some need none and others
// use a link fixture. Form1, Form16 and the other global windows may be used only after that step.
class ChartRecordingTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;
    // Local time as the chart window sees it. It stands still until a test changes it, so records
    // written many ticks apart can carry the same second.
    QDateTime Now;

    // The windows with a German locale and a fixed local time; the chart shown, lines assigned by the test only.
    void MakeWindows()
    {
        Windows = new TestWindows(QLocale(QLocale::German, QLocale::Germany));
        Now = Start;
        // The lambda reads Now at each call, so a later assignment to Now takes effect without
        // setting the clock again.
        Form16->WallClockMs = [this] { return Now.toMSecsSinceEpoch(); };
    }
    // Raising the count to its limit ends the automatic assignment: a value line for a device on
    // no chart line then claims none. The tests that send "_OWD9" to start a record without
    // changing any value depend on this.
    void ShowChart()
    {
        Form16->show();
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
    }
    // Line 1 on device 3, the only line recorded.
    void RecordDevice3()
    {
        MakeWindows();
        ShowChart();
        SetLine(1, "OWD3", "");
        // Ticked after the line is set, because changing a line's selector can clear the chart and
        // untick this box with it.
        Form16->CheckBox9->setChecked(true);
    }

private slots:
    void init()
    {
        Sent.clear();
        SendsRecorded = true;
    }
    void cleanup()
    {
        // Windows is null in tests that made none or used a link fixture, and deleting null does
        // nothing. Resetting the pointer keeps the next cleanup from deleting the same object
        // twice.
        delete Windows;
        Windows = nullptr;
        SendsRecorded = false;
    }

    void recordColumns_data()
    {
        using Line = ChartRecord::Line;
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<bool>("modbus");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("row");

        // The fields are column name, value text, device number, status, error counter and
        // article. Here the value column gets 2150 and the device's group reads 0;5;4711.
        const Line owd3{"OWD3", "2150", 3, 0, 5, 4711};
        const Line owd3Channel2{"OWD3_2", "-2", 3, 0, 5, 4711};
        const Line owd5{"OWD5", "", 5, 1, 0, 11340};
        const Line sen4{"SEN4", "870", 0, 0, 0, 0};
        const QString status3 = "OWD3-Status;OWD3-ErrorCounter;OWD3-Article;";
        QTest::newRow("one device, two channels") << QList<Line>{owd3, owd3Channel2} << true
                                                  << "Datum;Uhrzeit;OWD3;OWD3_2;" + status3 << "d;t;2150;-2;0;5;4711;";
        // A device's three status columns follow its last neighbouring line, when the next device
        // begins or the list ends. With devices 3, 5, 3 the group for 3 is written twice, as the
        // lines are not gathered by device. OWD5 has no value, so its field is empty while its
        // group still reads 1;0;11340.
        QTest::newRow("a group per device change")
            << QList<Line>{owd3, owd5, owd3} << true
            << "Datum;Uhrzeit;OWD3;" + status3 + "OWD5;OWD5-Status;OWD5-ErrorCounter;OWD5-Article;OWD3;" + status3
            << "d;t;2150;0;5;4711;;1;0;11340;2150;0;5;4711;";
        // A sensor line has device number 0 and does not end the group in progress: SEN4 comes
        // first and the three OWD3 columns follow it.
        QTest::newRow("a sensor joins the group before it")
            << QList<Line>{owd3, sen4} << true << "Datum;Uhrzeit;OWD3;SEN4;" + status3 << "d;t;2150;870;0;5;4711;";
        QTest::newRow("no group before the first device")
            << QList<Line>{sen4, owd3} << true << "Datum;Uhrzeit;SEN4;OWD3;" + status3 << "d;t;870;2150;0;5;4711;";
        // Without MODBUS the group columns vanish from header and row alike, but the empty value
        // of OWD5 still keeps its place as ";;".
        QTest::newRow("without MODBUS") << QList<Line>{owd3, owd5, sen4} << false << "Datum;Uhrzeit;OWD3;OWD5;SEN4;"
                                        << "d;t;2150;;870;";
        QTest::newRow("no active line") << QList<Line>{} << true << "Datum;Uhrzeit;"
                                        << "d;t;";
    }
    void recordColumns()
    {
        QFETCH(QList<ChartRecord::Line>, lines);
        QFETCH(bool, modbus);
        QFETCH(QString, header);
        QFETCH(QString, row);
        // Building the text needs no window and no clock; "d" and "t" are passed through as the
        // date and time fields.
        const ChartRecord::Text text = ChartRecord::Build(lines, modbus, "d", "t");
        QCOMPARE(text.Header, header);
        QCOMPARE(text.Row, row);
    }

    void goldenRecordFile()
    {
        MakeWindows();
        ShowChart();
        SetLine(1, "OWD3", "");
        SetLine(2, "OWD3", "_2");
        SetLine(3, "OFF", "");
        SetLine(4, "OFF", "");
        Form16->CheckBox14->setChecked(true);
        Form16->CheckBox9->setChecked(true);
        // Big-endian bytes: 8, 102 is 8 * 256 + 102 = 2150 for the device's plain value, and 255,
        // 255, 255, 254 is -2 as a signed 32-bit number for channel 2.
        QList<int> bytes{8, 102, 255, 255, 255, 254};
        bytes += QList<int>(16, 0);
        // The 5 ends up in the error counter, and the last four bytes form the article: 18 * 256 +
        // 103 = 4711.
        bytes += {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 18, 103};
        Form16->Chartdarstellung(ModbusLine(3, bytes));
        // The record is due on the twelfth tick after the last value line: eleven ticks leave the
        // folder empty, one more writes the row and resets the stored value to NoValue.
        Ticks(11);
        QVERIFY(RecordFiles().isEmpty());
        Ticks(1);
        QCOMPARE(Form16->ChartLineValue[1], NoValue);

        Now = Now.addSecs(1);
        // Only the plain value arrives this time. Channel 2 was used up by the first row, so its
        // field stays empty, whereas status, error counter and article are kept and repeated. The
        // columns are the same, so the row joins the first file although the clock has moved on.
        Form16->Chartdarstellung("_OWD3|2200");
        Ticks(TForm16::RecordDelayTicks);

        QCOMPARE(RecordFiles(), QStringList{FirstFile});
        QCOMPARE(FileBytes(Form1->DataDir + FirstFile),
                 QByteArray("Datum;Uhrzeit;OWD3;OWD3_2;OWD3-Status;OWD3-ErrorCounter;OWD3-Article;\r\n"
                            "14.12.2026;21:45:03;2150;-2;0;5;4711;\r\n"
                            "14.12.2026;21:45:04;2200;;0;5;4711;\r\n"));
    }

    void newFileWhenColumnsChangeAndNoFileIsOverwritten()
    {
        RecordDevice3();
        // Takes the name the first record would use. The clock stands still in this test, so each
        // new file wants the same name and has to go on to "_1", then "_2".
        WriteBytes(Form1->DataDir + FirstFile, "older file\r\n");

        Form16->Chartdarstellung("_OWD3|1");
        Ticks(TForm16::RecordDelayTicks);
        // The automatic assignment gives line 2 to device 5 without clearing the chart: recording goes on.
        Form16->AutoAssignCount = 1;
        Form16->Chartdarstellung("_OWD5|2");
        Ticks(TForm16::RecordDelayTicks);

        QCOMPARE(RecordFiles(), (QStringList{FirstFile, "20261214_214503_1.csv", "20261214_214503_2.csv"}));
        QCOMPARE(RecordLines(FirstFile), QStringList{"older file"});
        QCOMPARE(RecordLines("20261214_214503_1.csv"), (QStringList{"Datum;Uhrzeit;OWD3;", "14.12.2026;21:45:03;1;"}));
        // The value of OWD3 went into the previous file and was used up there, so its field is
        // empty in the first row of the new one.
        QCOMPARE(RecordLines("20261214_214503_2.csv"),
                 (QStringList{"Datum;Uhrzeit;OWD3;OWD5;", "14.12.2026;21:45:03;;2;"}));
    }

    void steadyTrafficStillRecords()
    {
        RecordDevice3();
        // A line every 100 ms for 20 s: the 1.2 s pause never comes.
        for (int tick = 1; tick <= 200; ++tick) {
            // The value is sent before the tick, so the tick numbered n sees the value n. Rows
            // ending in 100 and 200 therefore show a record every 100 ticks, or 10 s, while the
            // pause never comes.
            Form16->Chartdarstellung("_OWD3|" + QString::number(tick));
            Form16->Timer1Timer();
        }
        const QStringList lines = RecordLines(FirstFile);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].endsWith(";100;"));
        QVERIFY(lines[2].endsWith(";200;"));
    }

    // "-999999" stands for no value: the chart draws no point and the record leaves the line's field empty.
    void noValueIsAnEmptyField()
    {
        MakeWindows();
        ShowChart();
        SetLine(1, "OWD3", "");
        SetLine(2, "OWD5", "");
        Form16->CheckBox9->setChecked(true);
        Form16->Chartdarstellung("_OWD3|42");
        Form16->Chartdarstellung("_OWD5|7");
        // Replaces the 42 still waiting for the record, so the row has an empty field, while the
        // point already drawn for 42 stays in the series.
        Form16->Chartdarstellung("_OWD3|-999999");
        Ticks(TForm16::RecordDelayTicks);
        QCOMPARE(RecordLines(FirstFile), (QStringList{"Datum;Uhrzeit;OWD3;OWD5;", "14.12.2026;21:45:03;;7;"}));
        QCOMPARE(Form16->Series[0]->Count(), 1);
        QCOMPARE(Form16->Series[0]->Value(0), 42.0);
    }

    void failedAppendKeepsTheValue()
    {
        RecordDevice3();
        Form16->Chartdarstellung("_OWD3|1");
        Ticks(TForm16::RecordDelayTicks);
        // The record file becomes something no record can be appended to.
        const QString path = Form1->DataDir + FirstFile;
        QVERIFY(QFile::remove(path));
        // A directory under the file's name makes opening it for writing fail whatever rights the
        // user running the test has.
        QVERIFY(QDir().mkdir(path));

        Form16->Chartdarstellung("_OWD3|42");
        Ticks(TForm16::RecordDelayTicks);
        QCOMPARE(Form16->ChartLineValue[1], 42);
        const QString status = Form16->RecordStatusText->text();
        QVERIFY(status.contains(QDir::toNativeSeparators(Form1->DataDir)));
        Form16->Chartdarstellung("_OWD9|1");
        Ticks(TForm16::RecordDelayTicks);
        QCOMPARE(Form16->RecordStatusText->text(), status);

        QVERIFY(QDir().rmdir(path));
        // With the directory gone the record succeeds under the same name. The file has to be
        // created anew, so it begins with a header again, and the row for 1 went with the removed
        // file.
        Form16->Chartdarstellung("_OWD9|1");
        Ticks(TForm16::RecordDelayTicks);
        QCOMPARE(RecordLines(FirstFile), (QStringList{"Datum;Uhrzeit;OWD3;", "14.12.2026;21:45:03;42;"}));
        QCOMPARE(Form16->ChartLineValue[1], NoValue);
        QVERIFY(Form16->RecordStatusText->text().isEmpty());
    }

    // A full disk stops a row part-way: the row is cut off again and its values wait for the next record, so every
    // line stays whole; the status shows each run of failures anew.
    void fullDiskKeepsWholeRows()
    {
        RecordDevice3();
        Form16->Chartdarstellung("_OWD3|1");
        Ticks(TForm16::RecordDelayTicks);
        const QString path = Form1->DataDir + FirstFile;
        // The limit lasts until the lambda returns, so it covers the ticks that try to write and
        // is gone before recordAgain() runs. The result tells whether the limit could be set;
        // without it the checks that follow would mean nothing.
        const auto recordOnFullDisk = [&path](int value) {
            Form16->Chartdarstellung("_OWD3|" + QString::number(value));
            const FileSizeLimit limit(path, 10);
            Ticks(TForm16::RecordDelayTicks);
            return limit.Set;
        };
        // Sends a value for a device on no line, so the row written is the one held back by the
        // failure before, with its old value.
        const auto recordAgain = [] {
            Form16->Chartdarstellung("_OWD9|1");
            Ticks(TForm16::RecordDelayTicks);
        };
        const QString status =
            "CHART DATA NOT STORED IN " + QDir::toNativeSeparators(Form1->DataDir) + ": File too large";

        QVERIFY(recordOnFullDisk(2));
        QCOMPARE(Form16->RecordStatusText->text(), status);
        QCOMPARE(Form16->ChartLineValue[1], 2);
        recordAgain();
        QVERIFY(Form16->RecordStatusText->text().isEmpty());
        QVERIFY(recordOnFullDisk(3));
        QCOMPARE(Form16->RecordStatusText->text(), status);
        recordAgain();
        QCOMPARE(RecordLines(FirstFile), (QStringList{"Datum;Uhrzeit;OWD3;", "14.12.2026;21:45:03;1;",
                                                      "14.12.2026;21:45:03;2;", "14.12.2026;21:45:03;3;"}));
        QVERIFY(Form16->RecordStatusText->text().isEmpty());
    }

    void pollCycle()
    {
        MakeWindows();
        ShowChart();
        SetLine(1, "OWD3", "");
        SetLine(2, "SEN4", "");
        SetLine(3, "OFF", "");
        SetLine(4, "OWD30", "_2");
        // The cycle time is in seconds: 2 s are 20 ticks, so nothing is sent for 19 ticks and the
        // request leaves on the twentieth.
        Form16->SpinBox1->setValue(2);
        Form16->CheckBox14->setChecked(true);
        // Puts the start of the cycle at a known point, so that the ticks counted below are exact.
        Form16->ModbusTick = 0;

        Ticks(19);
        QVERIFY(Sent.isEmpty());
        Ticks(1);
        QCOMPARE(Sent.size(), 1);
        QCOMPARE(Sent[0].Command, QString());
        QCOMPARE(Sent[0].Mode, quint8(1));
        QCOMPARE(Sent[0].FirstUnit, quint8(1));
        // One request covers the units of the assigned lines: 3 for OWD3, 4 for SEN4 and 30 for
        // OWD30, whatever its channel. The line that is OFF adds none. The table is indexed by
        // unit number.
        for (int unit = 1; unit <= 30; ++unit)
            QCOMPARE(Sent[0].Units[size_t(unit)], quint8(unit == 3 || unit == 4 || unit == 30));
        Ticks(20);
        QCOMPARE(Sent.size(), 2);

        // Switched to UDP, which has no MODBUS path: the next cycle is refused with one note and the box unticked.
        Form1->TabItem11->RadioButton2->setChecked(true);
        // Two cycle lengths pass but only one note appears, because the first refusal unticks the
        // box and so stops the second.
        Ticks(40);
        QCOMPARE(Sent.size(), 2);
        QCOMPARE(ShownMessages(), QStringList{"INFORMATION: MODBUS POLLING NEEDS TCP OR THE SERIAL LINE."});
        QVERIFY(!Form16->CheckBox14->isChecked());

        // The count goes on while polling is off: ticking the box again starts a cycle at once.
        Form1->TabItem11->RadioButton1->setChecked(true);
        // Longer than one cycle of 20 ticks, so a request is overdue when the box is ticked and
        // leaves on the very next tick.
        Ticks(30);
        QCOMPARE(Sent.size(), 2);
        Form16->CheckBox14->setChecked(true);
        Ticks(1);
        QCOMPARE(Sent.size(), 3);
    }

    void pollCycleAgainstTheFakeController()
    {
        // The requests must reach the controller here, so the wrapper passes them on. The link
        // fixture takes the place of MakeWindows().
        SendsRecorded = false;
        LinkFixture link;
        Form16->show();
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
        SetLine(1, "OWD3", "_2");
        Form16->SpinBox1->setValue(2);
        QVERIFY(link.ConnectTcp());
        Form16->CheckBox14->setChecked(true);
        Form16->ModbusTick = 0;
        Ticks(20);
        QVERIFY(link.TickUntil([] { return Form16->ChartLineValue[1] != NoValue; }));
        // Registers 301 and 302 of unit 3.
        QCOMPARE(Form16->ChartLineValue[1], qint32(301 << 16 | 302));
        // The reply also fills in the device number and, from registers 315 and 316, the article:
        // high word first, as with the value.
        QCOMPARE(Form16->ChartLineOwdNo[1], 3);
        QCOMPARE(Form16->ChartLineArticle[1], qint32(315 << 16 | 316));
        QCOMPARE(link.Controller.ModbusLog.size(), 1);
    }

    void simulatorSendsValuesAndAnswersModbus()
    {
        SendsRecorded = false;
        SimulatedLink link;
        SimulatedChartValues values(link.Simulated.Devices, link.Controller);
        values.Start();
        Form16->show();
        QVERIFY(link.ConnectTcp());
        // The first value lines claim the first chart lines.
        QVERIFY(link.TickUntil([] { return Form16->Series[0]->Count() > 0; }));
        QCOMPARE(Form16->Componente(16, TForm16::Operation::ComboBox, 1), QString("OWD1"));

        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
        SetLine(2, "OWD3", "");
        Form16->SpinBox1->setValue(2);
        Form16->CheckBox14->setChecked(true);
        Form16->ModbusTick = 0;
        Ticks(20);
        QVERIFY(link.TickUntil([] { return Form16->ChartLineArticle[2] != 0; }));
        QCOMPARE(Form16->ChartLineArticle[2], 11361);
    }

    void oneLineAlwaysShown()
    {
        MakeWindows();
        ShowChart();
        for (QCheckBox *box : {Form16->CheckBox10, Form16->CheckBox11, Form16->CheckBox12, Form16->CheckBox13})
            box->setChecked(false);
        Ticks(1);
        QVERIFY(Form16->CheckBox10->isChecked());
        QVERIFY(Form16->Series[0]->Graph()->visible());
    }

    void settingsRestoredAndSaved_data()
    {
        QTest::addColumn<bool>("chartSettings");
        QTest::newRow("user copy with chart settings") << true;
        QTest::newRow("user copy without dummy = 1") << false;
    }
    void settingsRestoredAndSaved()
    {
        QFETCH(bool, chartSettings);
        MakeWindows();
        const QString user = Form1->InternDir + "registration.ini";
        // Both cases hold the same keys and differ only in "dummy=1". Without it the section's
        // values are ignored and the delivered settings stay.
        WriteBytes(
            user, QByteArray("[Pfade]\r\nPfadLetzteChartDatei=\r\n[Chart]\r\n") + (chartSettings ? "dummy=1\r\n" : "") +
                      "FensterWidth=1000\r\nFensterHeight=500\r\nOWD-Nr2=33\r\nOWD-Par2=0\r\nFarbe2=-16711936\r\n"
                      "Visible2=1\r\nLinksRechts2=1\r\nScalingAutomLinks=0\r\nHelplinesRechts=1\r\n"
                      "LinksMin=10\r\nLinksMax=abc\r\nPointsPerPage=250\r\nTaktModbus=4\r\n");
        Form16->show();

        QCOMPARE(Form16->Componente(16, TForm16::Operation::ComboBox, 3), QString(chartSettings ? "SEN3" : "OFF"));
        QCOMPARE(Form16->Componente(16, TForm16::Operation::ComboBox, 4), QString(chartSettings ? "" : "_2"));
        // Colours are stored as signed 32-bit numbers: -16711936 is 0xFF00FF00, an opaque green.
        QCOMPARE(Form16->ColorComboBox2->Color(), chartSettings ? 0xFF00FF00u : 0xFFFF0000u);
        QCOMPARE(Form16->CheckBox11->isChecked(), chartSettings);
        QCOMPARE(Form16->CheckBox2->isChecked(), chartSettings);
        QCOMPARE(Form16->Series[1]->Graph()->valueAxis(),
                 chartSettings ? Form16->Chart1->yAxis2 : Form16->Chart1->yAxis);
        QCOMPARE(Form16->Series[1]->Graph()->name(), QString(chartSettings ? "R " : "L "));
        QCOMPARE(Form16->CheckBox5->isChecked(), !chartSettings);
        QCOMPARE(Form16->CheckBox8->isChecked(), chartSettings);
        QCOMPARE(Form16->Edit1->text(), QString(chartSettings ? "10" : "0"));
        // "abc" is no number, so the upper bound keeps its delivered value in both cases, while
        // the valid lower bound 10 beside it is taken over.
        QCOMPARE(Form16->Edit3->text(), QString("65535"));
        QCOMPARE(Form16->Edit5->text(), QString(chartSettings ? "250" : "500"));
        QCOMPARE(Form16->SpinBox1->value(), chartSettings ? 4 : 10);
        QCOMPARE(Form16->size(), chartSettings ? QSize(1000, 500) : QSize(930, 480));
        if (chartSettings)
            QCOMPARE(Form16->Chart1->yAxis->range(), QCPRange(10, 65535));

        // A later showing keeps what the controls hold.
        Form16->hide();
        SetLine(2, "OWD7", "_3");
        Form16->show();
        QCOMPARE(Form16->Componente(16, TForm16::Operation::ComboBox, 3), QString("OWD7"));

        // Text that is no number is replaced with 65000 when edited, not with the 65535 of the
        // delivered settings. Edit4 does the same for the right axis, whose range follows because
        // its automatic scaling was switched off.
        Form16->Edit3->setText("1a");
        Form16->Edit3Change();
        QCOMPARE(Form16->Edit3->text(), QString("65000"));
        Form16->Edit1->setText("-5");
        Form16->CheckBox6->setChecked(false);
        Form16->Edit4->setText("x");
        Form16->Edit4Change();
        QCOMPARE(Form16->Chart1->yAxis2->range(), QCPRange(0, 65000));
        Form16->SpinBox1->setValue(7);
        Form16->MyClose();

        const QString saved = QString::fromLatin1(FileBytes(user));
        // Each key is searched with the line break before it, so it must start a line. Those
        // ending in "=" are checked for presence only, since their values differ between the two
        // cases.
        for (const char *line :
             {"dummy=1", "FensterWidth=", "OWD-Nr2=7", "OWD-Par2=3", "Farbe1=-16777216", "Visible1=0", "LinksRechts3=0",
              "ScalingAutomLinks=", "ScalingautomRechts=0", "HelplinesLinks=0", "LinksMin=-5", "RechtsMin=0",
              "LinksMax=65000", "RechtsMax=65000", "PointsPerPage=", "TaktModbus=7"})
            QVERIFY2(saved.contains(QString("\r\n") + line), line);
        // Saving leaves the section before [Chart] and its empty entry as they were.
        QVERIFY(saved.startsWith("[Pfade]\r\nPfadLetzteChartDatei=\r\n[Chart]\r\n"));
    }

    // The bitmap's save dialog proposes no name: it opens inside the data folder with the name empty.
    void bitmapSaveDialogOpensInDataFolder()
    {
        MakeWindows();
        QString folder;
        QString name = "unset";
        // AskSaveFileName() blocks until its dialog closes, so the check is queued beforehand and
        // runs in the dialog's own event loop. Rejecting the dialog lets the call return, with an
        // empty name.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            folder = dialog->directory().absolutePath();
            name = dialog->findChild<QLineEdit *>("fileNameEdit")->text();
            dialog->reject();
        });
        const SaveFileRequest request{"saving graphics", "Bitmap-Dateien (*.bmp)", "bmp", Form1->DataDir, QString()};
        QCOMPARE(AskSaveFileName(Form16, request), QString());
        QCOMPARE(folder, QDir::cleanPath(Form1->DataDir));
        QCOMPARE(name, QString());
    }

    void storageFolderDialog()
    {
        MakeWindows();
        const QString data = Form1->DataDir;
        Form16->Button7Click();
        QVERIFY(OKBottomDlg1->isVisible());
        QCOMPARE(OKBottomDlg1->Directory(), QDir::cleanPath(data));
        QCOMPARE(OKBottomDlg1->StaticText2->text(), QDir::toNativeSeparators(QDir::cleanPath(data)));

        OKBottomDlg1->LabeledEdit1->setText("Messungen");
        // Pressed three times in all: the first creates the folder, the second fails because it
        // exists, and the third fails because the name is empty.
        OKBottomDlg1->Button1Click();
        OKBottomDlg1->Button1Click();
        OKBottomDlg1->LabeledEdit1->clear();
        OKBottomDlg1->Button1Click();
        QCOMPARE(Form7->Shown.size(), 3);
        QCOMPARE(Form7->Shown[0].Caption, QString("INFORMATION"));
        QCOMPARE(Form7->Shown[0].Text,
                 "Directory has been created.\n\r" + QDir::toNativeSeparators(data + "Messungen"));
        QVERIFY(QDir(data + "Messungen").exists());
        QCOMPARE(Form7->Shown[1].Text, QString("Can not create directory"));
        QCOMPARE(Form7->Shown[2].Text, QString("Can not create directory"));
        // Creating does not choose the new folder.
        QCOMPARE(OKBottomDlg1->Directory(), QDir::cleanPath(data));

        OKBottomDlg1->DirectoryListBox1Change(data + "Messungen");
        QCOMPARE(OKBottomDlg1->StaticText2->text(), QDir::toNativeSeparators(data + "Messungen"));
        // Cancelling drops the folder just picked: ChartDataDir stays empty and the next showing
        // starts from the data folder again.
        OKBottomDlg1->CancelBtnClick();
        QVERIFY(!OKBottomDlg1->isVisible());
        QCOMPARE(Form1->ChartDataDir, QString());

        OKBottomDlg1->show();
        QCOMPARE(OKBottomDlg1->Directory(), QDir::cleanPath(data));
        OKBottomDlg1->DirectoryListBox1Change(data + "Messungen");
        OKBottomDlg1->OKBtnClick();
        // The stored folder ends in a separator, so a file name can be appended directly, while
        // Directory() gives the path without one.
        QCOMPARE(Form1->ChartDataDir, data + "Messungen/");
        OKBottomDlg1->show();
        QCOMPARE(OKBottomDlg1->Directory(), data + "Messungen");

        // Records go to the chosen folder, which the folder button opens.
        ShowChart();
        SetLine(1, "OWD3", "");
        Form16->CheckBox9->setChecked(true);
        Form16->Chartdarstellung("_OWD3|5");
        Ticks(TForm16::RecordDelayTicks);
        QVERIFY(QFile::exists(data + "Messungen/" + FirstFile));
        Form16->Button6Click();
        QCOMPARE(Windows->Opened, QList<QUrl>{QUrl::fromLocalFile(data + "Messungen")});

        // Each folder read on the path brings the tree back to the list's folder, whatever order they come in,
        // until the user moves in the tree; then a folder read again (a record file appeared) leaves the user's place.
        auto *folders = OKBottomDlg1->findChild<QFileSystemModel *>();
        QTreeView *tree = OKBottomDlg1->DirectoryListBox1;
        // The model reads folders in a background thread, so the signal is emitted by hand to fix
        // the order: the inner folder first, then its parent, with the tree collapsed in between
        // to show that the second signal expands it again.
        emit folders->directoryLoaded(data + "Messungen");
        tree->collapseAll();
        emit folders->directoryLoaded(QDir::cleanPath(data));
        QVERIFY(tree->isExpanded(folders->index(QDir::cleanPath(data))));
        // Stands for the user moving in the tree; the folder read again after it must not pull the
        // selection back to "Messungen".
        tree->setCurrentIndex(folders->index(QDir::cleanPath(data)));
        emit folders->directoryLoaded(QDir::cleanPath(data));
        QCOMPARE(folders->filePath(tree->currentIndex()), QDir::cleanPath(data));

        // A root keeps its one separator.
        OKBottomDlg1->DirectoryListBox1Change("/");
        OKBottomDlg1->OKBtnClick();
        QCOMPARE(Form1->ChartDataDir, QString("/"));
    }
};

QTEST_MAIN(ChartRecordingTest)
#include "chart_recording_test.moc"
