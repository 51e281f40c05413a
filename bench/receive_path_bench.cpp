// Reply lines per second on the mix a connected controller sends (information, settings, device list with
// Windows-1252 names, values, an error): through the whole receive path (the bytes decoded as the TCP poll decodes
// them, line splitter, reply parser, chart intake, the two command memos), with
// the resident memory after the first 10,000 and after 1,000,000 lines, and through the reply parser alone.
// The chart window was opened once and closed again, so the chart takes in values; the debug console's memo takes
// every line while its window is closed. ReceiveReplyLines runs with the windows hidden. ReceiveReplyLinesShown shows
// the main window on the DATA/DEBUG page and paints what changed after every batch of the mix, far more often than
// the 100 ms tick paints a fast stream. RECEIVE_BENCH_LINES sets a shorter run for profiling.
#include <QCoreApplication>
#include <QFile>
#include <QTabWidget>
#include <unistd.h>

#include "bench_windows.h"
#include "link/windows1252.h"
#include "recording/chart_window.h"
#include "simulated_system.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

QStringList SettingsLines()
{
    return {"_KALSEND|1",   "_KALSENDTIME|120", "_KALREC|1",       "_KALRECTIME|120", "_DATASEND|0",  "_DATATIME|60",
            "_POLLTIME|10", "_SEARCH|1",        "_SEARCHTIME|300", "_OWDFORMAT|1",    "_DS2408INV|0", "_OWDID|1",
            "_DEBUG|0",     "_AUTOVASKOR|1",    "_AUTOVASKOR3|0",  "_KALALARM|0|1|1"};
}

QStringList DeviceListLines()
{
    QStringList lines;
    for (int device = 1; device <= 30; ++device)
        lines << QStringLiteral("LST|_OWD%1|28FF%2|0|DS1820|Raum %1 – Küche „Nord“")
                     .arg(device)
                     .arg(device, 12, 16, QChar(u'0'));
    return lines;
}

// Values of the selected device 3 and of two others, as the controller sends them every few seconds.
QStringList ValueLines()
{
    QStringList lines;
    for (int round = 0; round < 5; ++round) {
        lines << "_OWD3|2150"
              << "_OWD3_1|1"
              << "_OWD3_2|0"
              << "_OWD3_3|-1234"
              << "_OWD4|870"
              << "_OWD7|1";
        lines << "_SEN1|02150"
              << "_SEN2|00870"
              << "_SYS1_1|5"
              << "_SYS2_1|3";
    }
    return lines;
}

// One batch as a TCP chunk, CR LF after each line, in Windows-1252 as the controller sends it.
QByteArray ReplyMix(int &lineCount)
{
    SimulatedSystem system;
    QStringList lines = system.Answer("get,sys,info").value() + system.Answer("get,sys,data").value();
    lines << "_RUN|1";
    lines += SettingsLines();
    lines += DeviceListLines();
    lines += ValueLines();
    lines << "_ERR|2";
    lineCount = int(lines.size());
    return toWindows1252(lines.join("\r\n") + "\r\n");
}

// Resident memory in MB, as the system counts it.
double ResidentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

constexpr int FirstLines = 10000;

int LinesForMemory()
{
    bool given = false;
    const int lines = qEnvironmentVariableIntValue("RECEIVE_BENCH_LINES", &given);
    return given && lines > 0 ? lines : 1000000;
}

// A run of a million lines: its rate, and whether memory stays flat after the first lines.
void ReceiveLines(benchmark::State &state)
{
    int linesPerBatch = 0;
    const QByteArray batch = ReplyMix(linesPerBatch);
    Form1->SelectedOwdNo = 3;
    qint64 lines = 0;
    double afterFirstLines = 0;
    for (auto _ : state) {
        Form1->ProcEmpfangen(fromWindows1252(batch), TForm1::LineSource::Tcp);
        // Between two ticks the program's event loop runs what the batch left for it.
        QCoreApplication::sendPostedEvents();
        lines += linesPerBatch;
        if (afterFirstLines == 0 && lines >= FirstLines)
            afterFirstLines = ResidentMegabytes();
    }
    state.SetItemsProcessed(lines);
    state.counters["lines_per_batch"] = linesPerBatch;
    state.counters["rss_MB_after_10k"] = afterFirstLines;
    state.counters["rss_MB_after_all"] = ResidentMegabytes();
}

void ReceiveReplyLines(benchmark::State &state)
{
    Form1->hide();
    ReceiveLines(state);
}

void ReceiveReplyLinesShown(benchmark::State &state)
{
    Form1->show();
    Form1->TabControl1->setCurrentWidget(Form1->TabItem8);
    QCoreApplication::processEvents();
    ReceiveLines(state);
    Form1->hide();
}

void ParseReplyLines(benchmark::State &state)
{
    int linesPerBatch = 0;
    const QStringList lines =
        fromWindows1252(ReplyMix(linesPerBatch)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    Form1->SelectedOwdNo = 3;
    for (auto _ : state) {
        for (const QString &line : lines)
            Form1->BefehlAuswerten(line);
    }
    state.SetItemsProcessed(state.iterations() * linesPerBatch);
}

} // namespace

int main(int argc, char **argv)
{
    BenchWindows windows(argc, argv);
    Form16->show();
    Form16->hide();
    // Whole batches, as the TCP poll hands them over, until a million lines have passed.
    int linesPerBatch = 0;
    ReplyMix(linesPerBatch);
    const int batches = (LinesForMemory() + linesPerBatch - 1) / linesPerBatch;
    benchmark::RegisterBenchmark("ReceiveReplyLines", ReceiveReplyLines)
        ->Iterations(batches)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReceiveReplyLinesShown", ReceiveReplyLinesShown)
        ->Iterations(batches)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ParseReplyLines", ParseReplyLines)->Unit(benchmark::kMillisecond);
    BenchWindows::Run(argc, argv);
    return 0;
}
