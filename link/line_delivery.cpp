#include <QCheckBox>
#include <QDate>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTime>

#include "link/control_state.h"
#include "link/regional.h"
#include "link/shapes.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

constexpr int MemoMaxLines = 500;
constexpr int IndicatorTicks = 10;
const QString SeparationLine = QStringLiteral("---");

QString MemoText(const QString &line, bool withTimestamp)
{
    const QString prefix = withTimestamp ? Regional::LongTime(QTime::currentTime()) + u' ' +
                                               Regional::ShortDate(QDate::currentDate()) + u' '
                                         : QString();
    return PrintableText(prefix + line);
}

void KeepLastLines(QPlainTextEdit *memo, int maxLines)
{
    const int excess = memo->document()->blockCount() - maxLines;
    if (excess <= 0)
        return;
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
    cursor.removeSelectedText();
}

// Shows the end of the batch and, when asked for, a separation line after it; true when the line was added.
bool EndBatch(QPlainTextEdit *memo, bool separate)
{
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
    if (separate)
        memo->appendPlainText(SeparationLine);
    return separate;
}

} // namespace

// Every reply line goes to the parser, the chart, the command memo and the debug console, in that order.
void TForm1::ProcEmpfangen(const QString &buffer, LineSource source)
{
    DataDebugPage *page = TabItem8;
    if (buffer.size() > 2) {
        if (page->CheckBox4->isChecked() && !page->CheckBox5->isChecked())
            page->Memo2->clear();
        if (Form19->CheckBox13->isChecked() && !Form19->CheckBox15->isChecked())
            Form19->Memo2->clear();
    }
    const QStringList lines = Splitters[size_t(source)].Split(buffer);
    for (const QString &line : lines)
        DeliverLine(line);
    KeepLastLines(page->Memo2, MemoMaxLines);
    KeepLastLines(Form19->Memo2, MemoMaxLines);
    if (lines.isEmpty())
        return;
    if (!page->CheckBox5->isChecked() && !page->CheckBox4->isChecked())
        EndBatch(page->Memo2, page->CheckBox6->isChecked());
    if (!Form19->CheckBox15->isChecked() && !Form19->CheckBox13->isChecked()) {
        const bool separated = EndBatch(Form19->Memo2, Form19->CheckBox14->isChecked());
        if (separated && Form19->DebugRecordEnabled == 1)
            Form19->ProcDatensatzAnlegen(SeparationLine);
    }
}

void TForm1::DeliverLine(const QString &line)
{
    BefehlAuswerten(line);
    Form16->Chartdarstellung(PrintableText(line));

    DataDebugPage *page = TabItem8;
    if (!page->CheckBox5->isChecked()) {
        if (page->CheckBox3->isChecked() && !LastSentCommand.isEmpty())
            page->Memo2->appendPlainText(">>> " + LastSentCommand);
        LastSentCommand.clear();
        page->Memo2->appendPlainText(MemoText(line, page->CheckBox2->isChecked()));
        SetTag(page->Circle16, IndicatorTicks);
    }

    if (!Form19->CheckBox15->isChecked())
        Form19->Memo2->appendPlainText(MemoText(line, Form19->CheckBox11->isChecked()));
    SetTag(Form19->Circle16, IndicatorTicks);
    if (Form19->DebugRecordEnabled == 1)
        Form19->ProcDatensatzAnlegen(line);
}
