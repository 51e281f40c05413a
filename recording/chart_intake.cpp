#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <qcustomplot.h>

#include "recording/chart_window.h"

// Every reply line reaches the chart here, after the reply parser: it may claim free chart lines for the devices it
// names, gives its value to the lines that show its device channel or sensor, and holds the value for the next
// record. Kept cheap: the receive path calls it for every line.

using namespace ChartIntake;

void TForm16::Chartdarstellung(const QString &line)
{
    if (!ChartShown)
        return;
    AutoAssign(line);
    if (line.contains(u"MODBUS-DATA"))
        TakeModbusData(line);
    else
        TakeTextValue(line);
    Button2Click();
    ShowPointCount();
    RecordDelay = RecordDelayTicks;
}

// The first devices and sensors that report take lines 1, 2, 3 ... ; a device channel or sensor claims a line once.
void TForm16::AutoAssign(const QString &line)
{
    AutoAssignIdle = 0;
    const Claims claims = ScanClaims(line);
    const auto assign = [this](int n, int m, int sourceIndex) {
        auto &claimed = AutoAssignTable[size_t(n)][size_t(m)];
        if (claimed || AutoAssignCount >= AutoAssignLimit)
            return;
        claimed = 1;
        const LineControls controls = ChartLine(++AutoAssignCount);
        if (controls.Source)
            controls.Source->setCurrentIndex(sourceIndex);
        if (controls.Channel)
            controls.Channel->setCurrentIndex(m);
        if (controls.Show)
            controls.Show->setChecked(true);
    };
    if (!claims.None()) {
        for (int n = 1; n <= Devices; ++n) {
            for (int m = 0; m < ClaimChannels; ++m) {
                if (claims.Device(n, m))
                    assign(n, m, n);
            }
        }
        // A sensor shares the claim of the device with its number's main value.
        for (int k = 1; k <= Sensors; ++k) {
            if (claims.Sensor(k))
                assign(k, 0, Devices + k);
        }
    }
    AutoAssignIdle = 1;
}

void TForm16::TakeModbusData(const QString &line)
{
    const ModbusData reply = DecodeModbusData(line);
    for (int chartLine = 1; chartLine <= ChartLines; ++chartLine) {
        const auto at = size_t(chartLine);
        if (!LineActive(chartLine) || LineSrc[at] != reply.Device)
            continue;
        ChartLineOwdNo[at] = LineSrc[at].mid(3, 2).toInt();
        ChartLineStatus[at] = reply.Status;
        ChartLineErrorCounter[at] = reply.ErrorCounter;
        ChartLineArticle[at] = reply.Article;
        ChartLineValue[at] = reply.ValueFor(LineChan[at]);
        AddPoint(chartLine, ChartLineValue[at]);
    }
}

// Only a whole number is a value: list rows, finder lines and error rows that name a charted device leave the
// line's value as it was.
void TForm16::TakeTextValue(const QString &line)
{
    const std::optional<qint32> value = TextValue(line);
    if (!value)
        return;
    const QStringView key = TextKey(line);
    for (int chartLine = 1; chartLine <= ChartLines; ++chartLine) {
        const auto at = size_t(chartLine);
        if (!LineActive(chartLine) || !TakesTextValue(key, LineSrc[at], LineChan[at]))
            continue;
        ChartLineValue[at] = *value;
        AddPoint(chartLine, *value);
    }
}

void TForm16::AddPoint(int line, qint32 value)
{
    // NoValue stands for "none" (the record leaves its field empty): it is never drawn as a point.
    if (value == NoValue)
        return;
    ChartSeries &series = *Series[size_t(line - 1)];
    series.Add(value, WallClockMs());
    // A cleared chart titles every series "-": its next point names it.
    QCPGraph *graph = series.Graph();
    if (graph->name().contains(u'-')) {
        const bool right = graph->valueAxis() == Chart1->yAxis2;
        graph->setName((right ? QStringLiteral("R - ") : QStringLiteral("L - ")) + LineSrc[size_t(line)] +
                       LineChan[size_t(line)]);
    }
    if (UnrecordedTicks < 0)
        UnrecordedTicks = 0;
    ChartDirty = true;
}

void TForm16::ShowPointCount()
{
    const int count = Series[0]->Count();
    if (count == ShownPointCount)
        return;
    ShownPointCount = count;
    Text12->setText(QString::number(count));
}

void TForm16::Button3Click()
{
    AutoAssignCount = 0;
    for (auto &device : AutoAssignTable)
        device.fill(0);
    for (int line = 1; line <= ChartLines; ++line) {
        const LineControls controls = ChartLine(line);
        if (controls.Source)
            controls.Source->setCurrentIndex(0);
        if (controls.Channel)
            controls.Channel->setCurrentIndex(1);
        if (controls.Show)
            controls.Show->setChecked(false);
        if (controls.RightAxis)
            controls.RightAxis->setChecked(false);
    }
}
