#include "link/memo_batch.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A cursor moved outside an edit block lays out the line it lands on; inside one it does not.
void RemoveFirstLines(QTextDocument *document, int count)
{
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (count >= document->blockCount())
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    else
        cursor.setPosition(document->findBlockByNumber(count).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void AppendLines(QTextDocument *document, const QStringList &lines)
{
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.setPosition(document->characterCount() - 1);
    if (!document->isEmpty())
        cursor.insertBlock();
    cursor.insertText(lines.join(u'\n'));
    cursor.endEditBlock();
}

} // namespace

void MemoBatch::Add(const QString &line)
{
    // Lines that the memo's limit would remove at once are not kept: a flood may bring thousands per batch.
    if (Lines.size() >= 2 * CommandMemoMaxLines)
        Lines.remove(0, Lines.size() - CommandMemoMaxLines);
    Lines.append(line);
}

void MemoBatch::AppendTo(QPlainTextEdit *memo, bool showEnd, bool separate)
{
    // A document with a block limit keeps no undo history: a read-only memo needs none, and with it every line
    // ever shown would stay in memory. The limit leaves room for the separation line.
    if (memo->maximumBlockCount() != CommandMemoMaxLines + 1)
        memo->setMaximumBlockCount(CommandMemoMaxLines + 1);
    QStringList lines = Lines.sliced(qMax(0, int(Lines.size()) - CommandMemoMaxLines));
    Lines.clear();
    // The oldest lines go before the new ones come, so that the document's limit has nothing to remove: it
    // would lay out every line it passes.
    QTextDocument *document = memo->document();
    const int held = document->isEmpty() ? 0 : document->blockCount();
    const int excess = held + int(lines.size()) - CommandMemoMaxLines;
    if (excess > 0)
        RemoveFirstLines(document, excess);
    if (separate)
        lines.append(SeparationLine);
    if (!lines.isEmpty())
        AppendLines(document, lines);
    if (!showEnd)
        return;
    if (memo->isVisible()) {
        memo->moveCursor(QTextCursor::End);
        memo->ensureCursorVisible();
    } else {
        // Moving the text cursor would lay out the last lines to find them; a hidden memo only needs to open at
        // its end.
        QScrollBar *scroll = memo->verticalScrollBar();
        scroll->setValue(scroll->maximum());
    }
}
