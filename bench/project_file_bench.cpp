// Time to open and to save a project whose note has many lines (one key each), as OPEN PROJECT and the save at the
// end of a load-all do, with the program's windows offscreen. The argument is the note's line count: 23,000 lines
// make a file of about 0.5 MB, 59,000 lines one of about 1.3 MB.
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "bench_windows.h"
#include "projects/project_general_page.h"
#include "workbench/main_window.h"
#include "workbench/open_file_dialog.h"
#include "workbench/save_file_dialog.h"

namespace {

QString Note(int lines)
{
    QStringList text;
    for (int line = 1; line <= lines; ++line)
        text << QStringLiteral("line %1").arg(line);
    return text.join(u'\n');
}

void SaveProject(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.ormix");
    Form1->GENERAL->Memo1->setPlainText(Note(int(state.range(0))));
    Form1->SaveDialog1 = [path](const SaveFileRequest &) { return path; };
    for (auto _ : state)
        Form1->SaveProject();
    state.counters["file_bytes"] = double(QFile(path).size());
}

void OpenProject(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.ormix");
    Form1->GENERAL->Memo1->setPlainText(Note(int(state.range(0))));
    Form1->SaveDialog1 = [path](const SaveFileRequest &) { return path; };
    Form1->SaveProject();
    Form1->GENERAL->Memo1->clear();
    Form1->OpenDialog1 = [path](const OpenFileRequest &) { return path; };
    for (auto _ : state)
        Form1->Button4Click();
    if (Form1->GENERAL->Memo1->blockCount() != state.range(0))
        state.SkipWithError("the note did not come back whole");
    state.counters["file_bytes"] = double(QFile(path).size());
}

} // namespace

BENCHMARK(SaveProject)->Arg(1000)->Arg(23000)->Arg(59000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenProject)->Arg(1000)->Arg(23000)->Arg(59000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchWindows windows(argc, argv);
    BenchWindows::Run(argc, argv);
    return 0;
}
