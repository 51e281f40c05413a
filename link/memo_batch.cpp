#include "link/memo_batch.h"

#include "link/command_memo.h"

void MemoBatch::Add(const QString &line)
{
    // Lines that the memo's limit would remove at once are not kept: a flood may bring thousands per batch.
    if (Lines.size() >= 2 * CommandMemoMaxLines)
        Lines.remove(0, Lines.size() - CommandMemoMaxLines);
    Lines.append(line);
}

void MemoBatch::AppendTo(CommandMemo *memo, bool showEnd, bool separate)
{
    // The separation line goes with the batch, so that the memo syncs its scroll bar and asks for a repaint once.
    if (separate)
        Lines.append(SeparationLine);
    memo->AppendLines(Lines, CommandMemoMaxLines + (separate ? 1 : 0), showEnd);
    Lines.clear();
}
