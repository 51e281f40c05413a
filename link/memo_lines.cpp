/*
 * Keeps the lines, their character total and the number of the oldest line in step, so that
 * numbers and text offsets convert into each other as old lines go.
 */
#include "link/memo_lines.h"

void MemoLines::Append(const QString &line)
{
    Lines.push_back(line);
    Characters += line.size();
    KeepLast(MaximumCount);
}

void MemoLines::KeepLast(qsizetype count)
{
    while (Count() > count) {
        Characters -= Lines.front().size();
        Lines.pop_front();
        ++First;
    }
}

QString MemoLines::Joined(qint64 from, qint64 to) const
{
    // Lines numbered 3 to before 6 need two LFs between them, hence to - from - 1.
    qsizetype size = qMax<qint64>(0, to - from - 1);
    for (qint64 number = from; number < to; ++number)
        size += Numbered(number).size();
    QString text;
    text.reserve(size);
    for (qint64 number = from; number < to; ++number) {
        if (number != from)
            text += u'\n';
        text += Numbered(number);
    }
    return text;
}

qsizetype MemoLines::OffsetOf(qint64 number, qsizetype column) const
{
    qsizetype offset = column;
    for (qint64 before = First; before < number; ++before)
        offset += Numbered(before).size() + 1;
    return offset;
}

std::pair<qint64, qsizetype> MemoLines::PlaceOf(qsizetype offset) const
{
    if (Count() == 0)
        return {First, 0};
    qint64 number = First;
    // With lines "ab" and "cd", offset 2 stays on the first line and offset 3 becomes column 0 of
    // the second. The last line is never stepped past.
    for (; number < EndNumber() - 1 && offset > Numbered(number).size(); ++number)
        offset -= Numbered(number).size() + 1;
    return {number, qBound<qsizetype>(0, offset, Numbered(number).size())};
}
