#include "link/memo_lines.h"

void MemoLines::Append(const QString &line)
{
    Lines.push_back(line);
    KeepLast(MaximumCount);
}

void MemoLines::KeepLast(qsizetype count)
{
    while (Count() > count) {
        Lines.pop_front();
        ++First;
    }
}

QString MemoLines::Text() const
{
    qsizetype size = Count() > 0 ? Count() - 1 : 0;
    for (const QString &line : Lines)
        size += line.size();
    QString text;
    text.reserve(size);
    bool first = true;
    for (const QString &line : Lines) {
        if (!first)
            text += u'\n';
        text += line;
        first = false;
    }
    return text;
}
