// Time and peak memory to render the two-page sample protocol (tables, a page break, the logo on both pages) from
// its HTML template to a PDF file, as the converter window does.
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "projects/protocol_pdf_file.h"
#include "projects/protocol_progress.h"

namespace {

long PeakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void RenderTwoPageProtocol(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("protocol.pdf");
    const long peakBefore = PeakResidentKilobytes();
    for (auto _ : state) {
        if (!WriteProtocolPdf(PROTOCOL_FIXTURES "/protocol_sample.html", pdf, PROTOCOL_FIXTURES "/protocol_logo.jpg",
                              ProtocolProgress())) {
            state.SkipWithError("the protocol could not be written");
            return;
        }
    }
    // What rendering added to the process's peak (fonts and the first document included), and the file it wrote.
    state.counters["peak_memory_added_kB"] = double(PeakResidentKilobytes() - peakBefore);
    state.counters["pdf_bytes"] = double(QFileInfo(pdf).size());
}

} // namespace

BENCHMARK(RenderTwoPageProtocol)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // fonts for the PDF's text
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
