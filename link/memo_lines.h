#pragma once

#include <QString>
#include <deque>
#include <utility>

// The text of a command memo: its lines, oldest first, at most Maximum() of them. Every line keeps the number it got
// when it came, counted over the memo's whole life, so that a place in the text (a selection, the first line in
// view) stays on its line while older lines go.
class MemoLines
{
public:
    explicit MemoLines(qsizetype maximum)
        : MaximumCount(maximum)
    {}

    qsizetype Maximum() const { return MaximumCount; }
    qsizetype Count() const { return qsizetype(Lines.size()); }
    // The number of the oldest line held, and the number the next line will get.
    qint64 FirstNumber() const { return First; }
    qint64 EndNumber() const { return First + Count(); }
    // The line of this number; it must be held.
    const QString &Numbered(qint64 number) const { return Lines[size_t(number - First)]; }

    // Adds a line at the end; beyond Maximum() the oldest line goes.
    void Append(const QString &line);
    // Removes the oldest lines until at most count are left.
    void KeepLast(qsizetype count);
    // The lines joined by LF.
    QString Text() const { return Joined(First, EndNumber()); }
    // The held lines numbered from to before to, joined by LF.
    QString Joined(qint64 from, qint64 to) const;

    // Offsets count the characters of Text(). Its length, known without joining the lines:
    qsizetype TextLength() const { return Characters + (Count() > 0 ? Count() - 1 : 0); }
    // The offset of a column of a held line.
    qsizetype OffsetOf(qint64 number, qsizetype column) const;
    // The line number and column of an offset; one past a line's last character is its LF. Offsets beyond the text
    // give its end.
    std::pair<qint64, qsizetype> PlaceOf(qsizetype offset) const;

private:
    qsizetype MaximumCount;
    qint64 First = 0;
    // The characters of all lines held, without their LFs.
    qsizetype Characters = 0;
    std::deque<QString> Lines;
};
