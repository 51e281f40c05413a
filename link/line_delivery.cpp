#include <QCheckBox>
#include <QDate>
#include <QElapsedTimer>
#include <QTime>

#include "link/clock.h"
#include "link/command_memo.h"
#include "link/control_state.h"
#include "link/regional.h"
#include "link/shapes.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

constexpr int IndicatorTicks = 10;
// Dropped text is reported once the peer has calmed down for this long, so a flood gets one note.
constexpr qint64 DropReportCalmMs = 1000;

QString MemoText(const QString &printable, bool withTimestamp)
{
    if (!withTimestamp)
        return printable;
    return PrintableText(Regional::LongTime(QTime::currentTime()) + u' ' + Regional::ShortDate(QDate::currentDate()) +
                         u' ') +
           printable;
}

} // namespace

// Every reply line goes to the parser, the chart, the command memo and the debug console, in that order. A batch
// spends at most ReceiveBudgetMs on its lines; what is left waits in the splitter for the next one.
void TForm1::ProcEmpfangen(const QString &buffer, LineSource source)
{
    DataDebugPage *page = TabItem8;
    if (buffer.size() > 2) {
        if (page->CheckBox4->isChecked() && !page->CheckBox5->isChecked())
            page->Memo2->clear();
        if (Form19->CheckBox13->isChecked() && !Form19->CheckBox15->isChecked())
            Form19->Memo2->clear();
    }
    LineSplitter &splitter = Splitters[size_t(source)];
    splitter.Append(buffer);
    CountDroppedText(splitter.TakeDropped());

    QElapsedTimer spent;
    spent.start();
    bool delivered = false;
    QString line;
    while (splitter.NextLine(line)) {
        DeliverLine(line);
        delivered = true;
        if (spent.elapsed() >= ReceiveBudgetMs)
            break;
    }
    const bool pageEnd = delivered && !page->CheckBox5->isChecked() && !page->CheckBox4->isChecked();
    PageMemoLines.AppendTo(page->Memo2, pageEnd, pageEnd && page->CheckBox6->isChecked());
    const bool consoleEnd = delivered && !Form19->CheckBox15->isChecked() && !Form19->CheckBox13->isChecked();
    const bool consoleSeparated = consoleEnd && Form19->CheckBox14->isChecked();
    ConsoleMemoLines.AppendTo(Form19->Memo2, consoleEnd, consoleSeparated);
    if (consoleSeparated && Form19->DebugRecordEnabled == 1)
        Form19->ProcDatensatzAnlegen(SeparationLine);
    if (!delivered)
        return;
    // The receive indicators light for a batch as for each of its lines.
    if (!page->CheckBox5->isChecked())
        SetTag(page->Circle16, IndicatorTicks);
    SetTag(Form19->Circle16, IndicatorTicks);
}

void TForm1::DeliverLine(const QString &line)
{
    BefehlAuswerten(line);
    const QString printable = PrintableText(line);
    Form16->Chartdarstellung(printable);

    DataDebugPage *page = TabItem8;
    if (!page->CheckBox5->isChecked()) {
        if (page->CheckBox3->isChecked() && !LastSentCommand.isEmpty())
            PageMemoLines.Add(">>> " + LastSentCommand);
        LastSentCommand.clear();
        PageMemoLines.Add(MemoText(printable, page->CheckBox2->isChecked()));
    }

    if (!Form19->CheckBox15->isChecked())
        ConsoleMemoLines.Add(MemoText(printable, Form19->CheckBox11->isChecked()));
    if (Form19->DebugRecordEnabled == 1)
        Form19->ProcDatensatzAnlegen(line);
}

void TForm1::CountDroppedText(qsizetype characters)
{
    if (characters <= 0)
        return;
    ReceiveDroppedChars += characters;
    DroppedNotReported += characters;
    LastDropMs = Clock::Current().NowMs();
}

// One note per flood, once everything that was kept has been delivered.
void TForm1::ReportDroppedText()
{
    if (DroppedNotReported == 0 || Clock::Current().NowMs() - LastDropMs < DropReportCalmMs)
        return;
    for (const LineSplitter &splitter : Splitters) {
        if (splitter.HasLineEnd())
            return;
    }
    TabItem8->ShowNote(QStringLiteral("RECEIVE OVERFLOW: %1 RECEIVED CHARACTERS DROPPED").arg(DroppedNotReported));
    DroppedNotReported = 0;
}
