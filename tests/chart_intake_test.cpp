/*
 * Feeds received lines of text to the chart window and checks what its chart lines then hold and
 * draw. Chartdarstellung takes a text, reads a value from its plain or MODBUS form, and passes it
 * to the chart lines whose source and channel match. Those are chosen by the test, by automatic
 * assignment or by component number. The last tests work on ChartSeries directly, with its cap on
 * points and its value ranges. Form16 is shared by the tests, so init replaces the windows between
 * test functions, while the rows of one table must cope with what earlier rows left.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <limits>
#include <qcustomplot.h>

#include "chart_lines.h"
#include "recording/chart_intake_rules.h"
#include "recording/chart_window.h"
#include "recording/color_combo_box.h"
#include "test_windows.h"
#include "workbench/windows.h"

using namespace ChartIntake;
using Operation = TForm16::Operation;

namespace {

// A row that expects this value means "unchanged", so no row may use 77 as a value that really
// arrives: the check could not tell the two apart.
constexpr qint32 Held = 77; // a value held from before, which a line must not overwrite

QString SourceOf(int line)
{
    return Form16->Componente(16, Operation::ComboBox, 2 * line - 1);
}

QString ChannelOf(int line)
{
    return Form16->Componente(16, Operation::ComboBox, 2 * line);
}

bool Shown(int line)
{
    return Form16->Componente(16, Operation::CheckBox, line + 9) == "1";
}

} // namespace

class ChartIntakeTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;
    // The test function the present windows belong to; empty until the first init, so that one
    // builds a set.
    QByteArray WindowsMadeFor;

private slots:
    // Fresh windows, the chart shown, for each test; the rows of one table share them.
    void init()
    {
        // Qt Test calls init before each data row as well, and currentTestFunction gives the same
        // name for the rows of one table. Without this return each row would build new windows.
        if (WindowsMadeFor == QTest::currentTestFunction())
            return;
        // The old set goes before the new one is made, so two sets never exist side by side. On
        // the first call the pointer is null, which delete accepts.
        delete Windows;
        Windows = new TestWindows;
        WindowsMadeFor = QTest::currentTestFunction();
        Form16->show();
    }
    // init frees only the set before its own, so the last one is left for here.
    void cleanupTestCase() { delete Windows; }

    void textValues_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("chan");
        QTest::addColumn<qint32>("value");

        QTest::newRow("main value") << "_OWD1|2150" << "OWD1" << "" << 2150;
        // Names must match as a whole. A comparison by prefix would let OWD1 and OWD12 take each
        // other's values, hence the rows in both directions.
        QTest::newRow("OWD1 is not OWD12") << "_OWD1|2150" << "OWD12" << "" << Held;
        QTest::newRow("OWD12") << "_OWD12|1800" << "OWD12" << "" << 1800;
        QTest::newRow("OWD12 is not OWD1") << "_OWD12|1800" << "OWD1" << "" << Held;
        QTest::newRow("channel 2") << "_OWD3_2|-1234" << "OWD3" << "_2" << -1234;
        QTest::newRow("channel 2 is not the main value") << "_OWD3_2|-1234" << "OWD3" << "" << Held;
        QTest::newRow("channel 2 is not channel 1") << "_OWD3_2|-1234" << "OWD3" << "_1" << Held;
        QTest::newRow("channel 1") << "_OWD3_1|1" << "OWD3" << "_1" << 1;
        QTest::newRow("six digits stay whole") << "_OWD3|123456" << "OWD3" << "" << 123456;
        QTest::newRow("up to the next bar") << "_OWD3|42|7" << "OWD3" << "" << 42;
        // The whole field has to be an integer; reading up to the point would wrongly give 21.
        QTest::newRow("a decimal is no value") << "_OWD3|21.50" << "OWD3" << "" << Held;
        QTest::newRow("too large for 32 bits") << "_OWD3|99999999999" << "OWD3" << "" << Held;
        QTest::newRow("device-list row") << "LST|_OWD3|28FF4A1B0316045C|0|DS1820|Hall" << "OWD3" << "" << Held;
        QTest::newRow("error row") << "LSTE1|_OWD3|28FF4A1B0316045C|00002" << "OWD3" << "" << Held;
        // Leading zeros are dropped and the number is read as decimal.
        QTest::newRow("sensor") << "_SEN5|00870" << "SEN5" << "" << 870;
        QTest::newRow("sensor is not the device") << "_SEN5|870" << "OWD5" << "" << Held;
        QTest::newRow("device is not the sensor") << "_OWD5|870" << "SEN5" << "" << Held;
        // The value that stands for none is held as none and never drawn.
        QTest::newRow("text NoValue") << "_OWD3|-999999" << "OWD3" << "" << NoValue;
        // The last four bytes are channel 2, high byte first: 255, 240, 189, 193 is 0xFFF0BDC1,
        // which is -999999 as a signed 32-bit number, the same marker as in the row above.
        QTest::newRow("MODBUS NoValue") << ModbusLine(3, {0, 0, 255, 240, 189, 193}) << "OWD3" << "_2" << NoValue;
    }
    void textValues()
    {
        QFETCH(QString, line);
        QFETCH(QString, src);
        QFETCH(QString, chan);
        QFETCH(qint32, value);
        Form16->AutoAssignCount = TForm16::AutoAssignLimit; // no line is assigned automatically here
        SetLine(1, src, chan);
        // Set after the selection, so that the marker is what the line holds when the text
        // arrives.
        Form16->ChartLineValue[1] = Held;
        const int pointsBefore = Form16->Series[0]->Count();

        Form16->Chartdarstellung(line);

        QCOMPARE(Form16->ChartLineValue[1], value);
        // A point is due only for a value that arrived and is not the marker for none. A NoValue
        // row therefore changes the held value but not the point count.
        const bool point = value != Held && value != NoValue;
        QCOMPARE(Form16->Series[0]->Count(), pointsBefore + (point ? 1 : 0));
        if (point)
            QCOMPARE(Form16->Series[0]->Value(pointsBefore), double(value));
        QCOMPARE(Form16->Text12->text(), QString::number(Form16->Series[0]->Count()));
        // Checked for the rows without a value too: the delay is set by a line arriving, not by a
        // match.
        QCOMPARE(Form16->RecordDelay, TForm16::RecordDelayTicks);
    }

    void severalLinesTakeOneValueAndOffTakesNone()
    {
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
        SetLine(1, "OWD4", "");
        SetLine(2, "OWD4", "");
        SetLine(3, "OFF", "");
        Form16->ChartLine(4).Source->setCurrentIndex(-1); // nothing chosen counts as OFF
        Form16->Chartdarstellung("_OWD4|15");
        QCOMPARE(Form16->ChartLineValue[1], 15);
        QCOMPARE(Form16->ChartLineValue[2], 15);
        QCOMPARE(Form16->ChartLineValue[3], NoValue);
        QCOMPARE(Form16->ChartLineValue[4], NoValue);
    }

    // Register 0 is two bytes, high byte first and unsigned: 1, 44 gives 1 * 256 + 44 = 300.
    // Channels from 2 on are signed and four bytes each, so channel 2 is bytes 2 to 5 and channel
    // 6 is bytes 18 to 21, counted from 0.
    void modbusDecoding_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("chan");
        QTest::addColumn<qint32>("value");

        QTest::newRow("register 0") << ModbusLine(4, {1, 44}) << "" << 300;
        QTest::newRow("register 0 as channel 1") << ModbusLine(4, {1, 44}) << "_1" << 300;
        QTest::newRow("register 0 is unsigned") << ModbusLine(4, {255, 254}) << "" << 65534;
        QTest::newRow("channel 2 negative") << ModbusLine(4, {0, 0, 255, 255, 255, 254}) << "_2" << -2;
        // Written as a difference because 2147483648 does not fit an int, so negating it would not
        // be an int constant.
        QTest::newRow("lowest 32-bit value") << ModbusLine(4, {0, 0, 128, 0, 0, 0}) << "_2" << qint32(-2147483647 - 1);
        QTest::newRow("channel 6") << ModbusLine(4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0})
                                   << "_6" << 256;
        // A value whose bytes are not all there is 0, not a partial number: padding with zeros
        // would give 256 here and in the next row as well.
        QTest::newRow("short list") << ModbusLine(4, {1}) << "" << 0;
        QTest::newRow("channel not reached") << ModbusLine(4, {1, 2, 0, 0, 1}) << "_2" << 0;
        // An entry that is no number, or lies outside 0 to 255, counts as 0 but keeps its place,
        // so 44 stays the low byte. An empty entry between commas is skipped instead, which is why
        // "1,,44," still gives 300.
        QTest::newRow("not a number") << "OWD4|MODBUS-DATA:abc,44," << "" << 44;
        QTest::newRow("above 255") << ModbusLine(4, {300, 44}) << "" << 44;
        QTest::newRow("below 0") << ModbusLine(4, {-1, 44}) << "" << 44;
        QTest::newRow("run of commas") << "OWD4|MODBUS-DATA:1,,44," << "" << 300;
        QTest::newRow("no final comma") << "OWD4|MODBUS-DATA:1,44" << "_2" << 0;
        QTest::newRow("text before the device") << "xx OWD4|MODBUS-DATA:1,44," << "" << 300;
    }
    void modbusDecoding()
    {
        QFETCH(QString, line);
        QFETCH(QString, chan);
        QFETCH(qint32, value);
        const ModbusData data = DecodeModbusData(line);
        QCOMPARE(data.Device, QString("OWD4"));
        QCOMPARE(data.ValueFor(chan), value);
    }

    void modbusLineFillsTheLinesOfItsDevice()
    {
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
        SetLine(1, "OWD3", "");
        SetLine(2, "OWD3", "_2");
        SetLine(3, "SEN3", "");
        SetLine(4, "OWD30", "");
        // 8 * 256 + 102 = 2150 for register 0, then -2 for channel 2. The 16 zeros added next fill
        // channels 3 to 6, which puts the status at byte 22, the error counter at 26 and the
        // article at 30.
        QList<int> bytes{8, 102, 255, 255, 255, 254};
        bytes += QList<int>(16, 0);
        bytes += {0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 18, 103}; // status 1, error counter 5, article 4711
        Form16->Chartdarstellung(ModbusLine(3, bytes));

        QCOMPARE(Form16->ChartLineValue[1], 2150);
        QCOMPARE(Form16->ChartLineValue[2], -2);
        QCOMPARE(Form16->ChartLineValue[3], NoValue);
        QCOMPARE(Form16->ChartLineValue[4], NoValue);
        // Status, error counter and article belong to the device, so both of its lines get them
        // whatever channel they show.
        for (const int line : {1, 2}) {
            QCOMPARE(Form16->ChartLineOwdNo[size_t(line)], 3);
            QCOMPARE(Form16->ChartLineStatus[size_t(line)], 1);
            QCOMPARE(Form16->ChartLineErrorCounter[size_t(line)], 5);
            QCOMPARE(Form16->ChartLineArticle[size_t(line)], 4711);
        }
        QCOMPARE(Form16->ChartLineOwdNo[3], 0);

        // Another source forgets the device's status.
        SetLine(2, "OWD5", "_2");
        QCOMPARE(Form16->ChartLineOwdNo[2], 0);
        QCOMPARE(Form16->ChartLineArticle[2], 0);
        QCOMPARE(Form16->ChartLineOwdNo[1], 3);
    }

    // Each device or channel heard for the first time takes the next free chart line. Of the six
    // texts, the fourth and the fifth assign nothing and the last assigns two, which makes five.
    void automaticAssignment()
    {
        Form16->Chartdarstellung("LST|_OWD5|3A00000012345604|0|11400|Valve");
        Form16->Chartdarstellung("_OWD3_2|7");
        Form16->Chartdarstellung("_SEN3|1");
        Form16->Chartdarstellung("_OWD3|5"); // sensor 3 holds the claim of device 3's main value
        Form16->Chartdarstellung("LST|_OWD9|FFFFFFFFFFFFFFFF|0|0|");
        Form16->Chartdarstellung("LSTE1|_OWD7|3A00000012345604|00000|_OWD2|3A00000012345605|00001");

        QCOMPARE(Form16->AutoAssignCount, 5);
        QCOMPARE(Form16->AutoAssignIdle, quint8(1));
        const QList<std::pair<QString, QString>> expected{{"OWD5", ""}, {"OWD3", "_2"}, {"SEN3", ""}, {"OWD2", ""}};
        for (int line = 1; line <= 4; ++line) {
            QCOMPARE(SourceOf(line), expected[line - 1].first);
            QCOMPARE(ChannelOf(line), expected[line - 1].second);
            QVERIFY(Shown(line));
        }
        // The first index is the device number, and 1 marks a claim that has been given a line.
        QCOMPARE(Form16->AutoAssignTable[7][0], quint8(1)); // line 5, on the chart-lines window
        QCOMPARE(Form16->AutoAssignTable[9][0], quint8(0));

        // An assigned line takes its device's values.
        Form16->Chartdarstellung("_OWD5|100");
        QCOMPARE(Form16->ChartLineValue[1], 100);
    }

    void nineteenLinesAtMostAndReArming()
    {
        for (int n = 1; n <= 25; ++n)
            Form16->Chartdarstellung(QStringLiteral("_OWD%1|1").arg(n));
        QCOMPARE(Form16->AutoAssignCount, TForm16::AutoAssignLimit);
        QCOMPARE(Form16->AutoAssignTable[19][0], quint8(1));
        QCOMPARE(Form16->AutoAssignTable[20][0], quint8(0));

        Form16->CheckBox1->setChecked(true);
        Form16->Button3Click();
        QCOMPARE(Form16->AutoAssignCount, 0);
        for (int line = 1; line <= 4; ++line) {
            QCOMPARE(SourceOf(line), QString("OFF"));
            QCOMPARE(ChannelOf(line), QString("_1"));
            QVERIFY(!Shown(line));
        }
        QVERIFY(!Form16->CheckBox1->isChecked());

        Form16->Chartdarstellung("_OWD22|1");
        QCOMPARE(SourceOf(1), QString("OWD22"));
        QCOMPARE(ChannelOf(1), QString(""));
        QVERIFY(Shown(1));
    }

    // The windows init has shown are replaced by a set that is never shown. A line arriving then
    // is ignored altogether: nothing assigned, no delay started, no value held.
    void nothingBeforeTheFirstShowing()
    {
        delete Windows;
        Windows = new TestWindows;
        WindowsMadeFor.clear();
        Form16->Chartdarstellung("_OWD1|5");
        QCOMPARE(Form16->AutoAssignCount, 0);
        QCOMPARE(Form16->RecordDelay, 0);
        QCOMPARE(Form16->ChartLineValue[1], NoValue);
    }

    void seriesTitles()
    {
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
        QCPGraph *graph = Form16->Series[1]->Graph();
        SetLine(2, "OWD3", "_2");
        graph->setName(QString());
        Form16->ErgaenzeLR(1, "L ");
        QCOMPARE(graph->name(), QString("L "));
        // Until the chart is cleared a point leaves the title as it is.
        Form16->Chartdarstellung("_OWD3_2|1");
        QCOMPARE(graph->name(), QString("L "));

        // With "-" as its name the graph is due for a title, and the next point writes it: the
        // side letter, the dash, then source and channel.
        graph->setName("-");
        Form16->Chartdarstellung("_OWD3_2|1");
        QCOMPARE(graph->name(), QString("L - OWD3_2"));
        // Moving the line to the right axis changes the letter at once, without waiting for a
        // point.
        Form16->CheckBox2->setChecked(true);
        QCOMPARE(graph->name(), QString("R - OWD3_2"));
        QCOMPARE(graph->valueAxis(), Form16->Chart1->yAxis2);
        graph->setName("-");
        Form16->Chartdarstellung("_OWD3_2|1");
        QCOMPARE(graph->name(), QString("R - OWD3_2"));
    }

    void namedAccess()
    {
        QCOMPARE(Form16->Componente(16, Operation::SetComboBoxItemIndex, 3, 33), QString());
        QCOMPARE(SourceOf(2), QString("SEN3"));
        Form16->Componente(16, Operation::SetComboBoxItemIndex, 4, 6);
        QCOMPARE(ChannelOf(2), QString("_6"));
        Form16->ColorComboBox2->SetColor(0xFFFF0000);
        // The colour is returned as a signed 32-bit number in text: 0xFFFF0000 is 4294901760, less
        // 2^32 gives -65536. The next colour shows that a partly transparent alpha survives too.
        QCOMPARE(Form16->Componente(16, Operation::ColorComboBox, 2), QString("-65536"));
        Form16->ColorComboBox2->SetColor(0x80123456);
        QCOMPARE(Form16->Componente(16, Operation::ColorComboBox, 2), QString::number(qint32(0x80123456)));
        QCOMPARE(Form16->Series[1]->Graph()->pen().color().rgba(), 0x80123456u);
        Form16->Componente(16, Operation::CheckBoxChecked, 11, 1);
        QCOMPARE(Form16->Componente(16, Operation::CheckBox, 11), QString("1"));
        QVERIFY(Form16->Series[1]->Graph()->visible());
        QCOMPARE(Form16->Componente(17, Operation::ComboBox, 1), QString("OFF"));
        QCOMPARE(Form16->Componente(17, Operation::ComboBox, 33), QString()); // not there

        // The intake follows a selector set by name.
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
        Form16->Chartdarstellung("_SEN3|9");
        QCOMPARE(Form16->ChartLineValue[2], NoValue); // channel "_6" of a sensor
        Form16->Componente(16, Operation::SetComboBoxItemIndex, 4, 0);
        Form16->Chartdarstellung("_SEN3|9");
        QCOMPARE(Form16->ChartLineValue[2], 9);
    }

    // The one point past MaxPoints makes the series drop its oldest DropChunk points in one go,
    // not a single point. Value and time are both i, so the first point left shows how many went.
    void seriesDropTheOldestPastTheCap()
    {
        ChartSeries &series = *Form16->Series[0];
        for (int i = 0; i < ChartSeries::MaxPoints + 1; ++i)
            series.Add(i, i);
        QCOMPARE(series.Count(), ChartSeries::MaxPoints - ChartSeries::DropChunk + 1);
        QCOMPARE(series.Key(0), double(ChartSeries::DropChunk));
        QCOMPARE(series.Value(0), double(ChartSeries::DropChunk));
        QCOMPARE(series.TimeMs(0), qint64(ChartSeries::DropChunk));
        QCOMPARE(series.Value(series.Count() - 1), double(ChartSeries::MaxPoints));
        // The lowest value left with the dropped points.
        QCPRange values;
        QVERIFY(series.ValueRange(QCPRange(0, ChartSeries::MaxPoints * 2), values));
        QCOMPARE(values, QCPRange(ChartSeries::DropChunk, ChartSeries::MaxPoints));
        QVERIFY(series.ValueRange(QCPRange(ChartSeries::DropChunk, ChartSeries::DropChunk + 10), values));
        QCOMPARE(values, QCPRange(ChartSeries::DropChunk, ChartSeries::DropChunk + 10));
        series.Clear();
        // With no point in the range there is nothing to measure, and the result is false.
        QVERIFY(!series.ValueRange(QCPRange(0, 10), values));
    }

    // Any run of points, within a summary block or across blocks of every size, measures as its points do.
    void valueRangeOfAnyRun_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("one point") << 5.0 << 5.0;
        QTest::newRow("within a block") << 3.0 << 9.0;
        QTest::newRow("across a block border") << 10.0 << 40.0;
        QTest::newRow("blocks of every size") << 7.0 << 69993.0;
        QTest::newRow("the whole line") << -100.0 << 100000.0;
        QTest::newRow("the end of the line") << 69990.0 << 80000.0;
        // Neither bound is a key, so the run is points 4096 to 4600.
        QTest::newRow("between points") << 4095.5 << 4600.5;
    }
    void valueRangeOfAnyRun()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        ChartSeries &series = *Form16->Series[0];
        quint32 noise = 1;
        for (int i = 0; i < 70000; ++i) {
            // Unsigned arithmetic wraps at 2^32, and the fixed start gives the same points in each
            // row. The shift leaves 24 bits, so the values run from -8388608 to 8388607 and a
            // double holds them exactly.
            noise = noise * 1664525u + 1013904223u;
            series.Add(qint32(noise >> 8) - (1 << 23), i);
        }
        // The expected range comes from a plain scan of the points, both bounds included, so it
        // does not depend on the summary blocks under test.
        double lowest = std::numeric_limits<double>::max();
        double highest = std::numeric_limits<double>::lowest();
        for (int i = 0; i < series.Count(); ++i) {
            if (series.Key(i) >= lower && series.Key(i) <= upper) {
                lowest = std::min(lowest, series.Value(i));
                highest = std::max(highest, series.Value(i));
            }
        }
        QCPRange values;
        QVERIFY(series.ValueRange(QCPRange(lower, upper), values));
        QCOMPARE(values, QCPRange(lowest, highest));
        // The next row uses the same series and adds its keys from 0 again, so it has to find it
        // empty.
        series.Clear();
    }
};

// The windows are widgets and need an application object with widget support, which this macro
// creates.
QTEST_MAIN(ChartIntakeTest)
#include "chart_intake_test.moc"
