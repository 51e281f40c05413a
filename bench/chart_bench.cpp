// The chart window: the intake's time per reply line over a mixed stream, one redraw with 20 lines of 100,000
// points, a page change and a pointer move over that chart, and the resident memory of 20 lines after a simulated
// day at one point per second and past the per-line cap.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <fstream>
#include <qcustomplot.h>
#include <unistd.h>

#include "bench_windows.h"
#include "recording/chart_window.h"
#include "workbench/windows.h"

namespace {

constexpr int Lines = TForm16::ChartLines;

double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void ClearSeries()
{
    for (const std::unique_ptr<ChartSeries> &series : Form16->Series)
        series->Clear();
}

// Lines L show devices 1 to 16 and sensors 1 to 4; every series is drawn, on automatically scaled axes, in a window
// of a size a technician would give it.
void SetUpLines()
{
    Form16->show();
    Form16->resize(1280, 800);
    Form16->CheckBox5->setChecked(true);
    Form16->CheckBox6->setChecked(true);
    Form16->AutoAssignCount = TForm16::AutoAssignLimit;
    for (int line = 1; line <= Lines; ++line) {
        const TForm16::LineControls controls = Form16->ChartLine(line);
        if (controls.Source)
            controls.Source->setCurrentText(line <= 16 ? QStringLiteral("OWD%1").arg(line)
                                                       : QStringLiteral("SEN%1").arg(line - 16));
        if (controls.Channel)
            controls.Channel->setCurrentIndex(line % 3 == 0 ? 2 : 0);
        controls.Show->setChecked(true);
    }
}

// What a connected controller sends while charting: value lines of charted and other devices, sensor lines,
// MODBUS data, device-list and error rows, and lines of other kinds.
QStringList MixedStream()
{
    QStringList lines;
    for (int round = 0; round < 10; ++round) {
        for (int device = 1; device <= 30; ++device)
            lines << QStringLiteral("_OWD%1|%2").arg(device).arg(2000 + round * 7 + device);
        for (int device = 1; device <= 8; ++device)
            lines << QStringLiteral("_OWD%1_2|%2").arg(device).arg(-round * device);
        for (int sensor = 1; sensor <= 16; ++sensor)
            lines << QStringLiteral("_SEN%1|%2").arg(sensor).arg(870 + round, 5, 10, QChar(u'0'));
        for (int unit = 1; unit <= 5; ++unit) {
            QString modbus = QStringLiteral("OWD%1|MODBUS-DATA:").arg(unit);
            for (int b = 0; b < 34; ++b)
                modbus += QString::number((unit * 31 + b * 7 + round) % 256) + ',';
            lines << modbus;
        }
        lines << "LST|_OWD5|3A00000012345604|0|11400|Heating valve"
              << "LSTE1|_OWD7|FFFFFFFFFFFFFFFF|00000"
              << "_RUN|1"
              << "_FW|V1.24_100"
              << "_SYS1_1|5";
    }
    return lines;
}

void IntakePerLine(benchmark::State &state)
{
    ClearSeries();
    const QStringList lines = MixedStream();
    qsizetype next = 0;
    for (auto _ : state) {
        Form16->Chartdarstellung(lines[next]);
        next = (next + 1) % lines.size();
    }
    state.SetItemsProcessed(state.iterations());
    ClearSeries();
}

void FillTwentyLinesOf100k()
{
    ClearSeries();
    constexpr int Points = 100000;
    for (int index = 0; index < Lines; ++index) {
        for (int i = 0; i < Points; ++i)
            Form16->Series[size_t(index)]->Add(qint32(1000 * std::sin(i / 500.0 + index) + 50 * index), i);
    }
}

// One tick of the chart timer after a new point: axes rescaled and the whole chart drawn.
void RedrawTwentyLinesOf100k(benchmark::State &state)
{
    FillTwentyLinesOf100k();
    int value = 0;
    for (auto _ : state) {
        Form16->Chartdarstellung(QStringLiteral("_OWD1|%1").arg(++value % 1000));
        Form16->Timer1Timer();
    }
    state.counters["points_per_line"] = Form16->Series[1]->Count();
    ClearSeries();
}

void SetPointsPerPage(int points)
{
    Form16->Edit5->setText(QString::number(points));
    Form16->Edit5Change();
}

// "PAGE -" or "PAGE +" and the next tick's redraw of that page, 500 points a page.
void PageChangeTwentyLinesOf100k(benchmark::State &state)
{
    FillTwentyLinesOf100k();
    SetPointsPerPage(500);
    Form16->Timer1Timer();
    bool back = true;
    for (auto _ : state) {
        if (back)
            Form16->Button1Click();
        else
            Form16->Button2Click();
        back = !back;
        Form16->Timer1Timer();
    }
    SetPointsPerPage(0);
    ClearSeries();
}

// One pointer move with the value display armed: legend and line hit tests, and the display when a point is found.
// Argument 0: points per page (0 = all 100,000 shown); argument 1: 1 over a point of line 1, 0 over empty space,
// where every shown line is searched.
void HoverTwentyLinesOf100k(benchmark::State &state)
{
    FillTwentyLinesOf100k();
    SetPointsPerPage(int(state.range(0)));
    Form16->Timer1Timer();
    const QCPGraph *graph = Form16->Series[0]->Graph();
    const QCPRange shown = graph->keyAxis()->range();
    const double key = std::round(shown.center());
    // Empty space: just below the top of the chart, where the room left above the lines is.
    const int y = state.range(1)
                      ? int(graph->valueAxis()->coordToPixel(Form16->Series[0]->Value(Form16->Series[0]->IndexOf(key))))
                      : Form16->Chart1->axisRect()->top() + 1;
    const QPoint pointer(int(graph->keyAxis()->coordToPixel(key)), y);
    for (auto _ : state) {
        Form16->HoverArmed = 1;
        Form16->Chart1MouseMove(pointer);
    }
    state.counters["found"] = Form16->HoverDelay == 0 ? 1 : 0;
    SetPointsPerPage(0);
    ClearSeries();
}

void AddPoints(int perLine, qint64 &time)
{
    for (int i = 0; i < perLine; ++i, time += 1000) {
        for (int index = 0; index < Lines; ++index)
            Form16->Series[size_t(index)]->Add(qint32((i * 37 + index) % 5000), time);
    }
}

// Resident memory after a day at one point per second, at the cap, and past it (which must not grow further).
void MemoryOfTwentyLines(benchmark::State &state)
{
    ClearSeries();
    for (auto _ : state) {
        const double before = ResidentMiB();
        qint64 time = 0;
        AddPoints(86400, time);
        state.counters["day_MiB"] = ResidentMiB() - before;
        AddPoints(ChartSeries::MaxPoints - 86400, time);
        state.counters["cap_MiB"] = ResidentMiB() - before;
        AddPoints(ChartSeries::MaxPoints, time);
        state.counters["two_caps_MiB"] = ResidentMiB() - before;
        state.counters["points_per_line"] = Form16->Series[0]->Count();
        ClearSeries();
    }
}

} // namespace

BENCHMARK(IntakePerLine);
BENCHMARK(RedrawTwentyLinesOf100k)->Unit(benchmark::kMillisecond);
BENCHMARK(PageChangeTwentyLinesOf100k)->Unit(benchmark::kMillisecond);
BENCHMARK(HoverTwentyLinesOf100k)
    ->Args({500, 1})
    ->Args({500, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(MemoryOfTwentyLines)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    BenchWindows windows(argc, argv);
    SetUpLines();
    BenchWindows::Run(argc, argv);
    return 0;
}
