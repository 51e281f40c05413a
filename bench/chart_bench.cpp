// The chart window: the intake's time per reply line over a mixed stream, one redraw with 20 lines of 100,000
// points, and the resident memory of 20 lines after a simulated day at one point per second and past the
// per-line cap.
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <fstream>
#include <qcustomplot.h>
#include <unistd.h>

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

// Lines L show devices 1 to 16 and sensors 1 to 4 where their controls exist; every series is drawn.
void SetUpLines()
{
    Form16->show();
    Form16->AutoAssignCount = TForm16::AutoAssignLimit;
    for (int line = 1; line <= Lines; ++line) {
        const TForm16::LineControls controls = Form16->ChartLine(line);
        if (controls.Source)
            controls.Source->setCurrentText(line <= 16 ? QStringLiteral("OWD%1").arg(line)
                                                       : QStringLiteral("SEN%1").arg(line - 16));
        if (controls.Channel)
            controls.Channel->setCurrentIndex(line % 3 == 0 ? 2 : 0);
        Form16->Series[size_t(line - 1)]->Graph()->setVisible(true);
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

// One tick of the chart timer after a new point: axes rescaled and the whole chart drawn.
void RedrawTwentyLinesOf100k(benchmark::State &state)
{
    ClearSeries();
    constexpr int Points = 100000;
    for (int index = 0; index < Lines; ++index) {
        for (int i = 0; i < Points; ++i)
            Form16->Series[size_t(index)]->Add(qint32(1000 * std::sin(i / 500.0 + index) + 50 * index), i);
    }
    int value = 0;
    for (auto _ : state) {
        Form16->Chartdarstellung(QStringLiteral("_OWD1|%1").arg(++value % 1000));
        Form16->Timer1Timer();
    }
    state.counters["points_per_line"] = Form16->Series[1]->Count();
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
BENCHMARK(MemoryOfTwentyLines)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows keep their settings in a documents folder of their own, not the user's.
    QTemporaryDir documents;
    qputenv("VELANTOR_DOCUMENTS", documents.path().toUtf8());
    QApplication application(argc, argv);
    CreateWindows();
    SetUpLines();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyWindows();
    return 0;
}
