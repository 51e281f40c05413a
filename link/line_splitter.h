#pragma once

#include <QString>
#include <utility>

// Cuts the controller's text into reply lines. A line ends at CR; an LF right after the CR belongs to that line
// end, any other character after it starts the next line. Text is held until it is taken line by line, so a line
// that arrives in pieces is delivered whole and lines not taken yet wait for the next turn.
// What waits is bounded: a line longer than MaxLineLength is cut there and marked, the rest of it skipped, and
// when more than MaxWaiting characters wait, the oldest lines are dropped and counted.
class LineSplitter
{
public:
    static constexpr qsizetype MaxLineLength = 4096;
    static constexpr qsizetype MaxWaiting = 2 * 1024 * 1024;
    // Put behind the first MaxLineLength characters of a longer line.
    static const QString CutMark;

    void Append(QStringView chunk);
    // The next complete line without CR and LF, leaving out empty lines and the boot loader's marker lines;
    // false when no complete line waits.
    bool NextLine(QString &line);
    // Whether a line end waits (the lines before it may all be empty).
    bool HasLineEnd() const { return LastLineEnd > Taken; }
    // Forgets everything held (a new or closed connection must not complete a line of the old one).
    void Clear();
    // The unfinished line after the last line end.
    QString Pending() const;
    // Characters held: the lines not taken yet and the unfinished one.
    qsizetype Held() const { return Text.size() - Taken; }
    // Characters dropped because too much waited, since the last call.
    qsizetype TakeDropped() { return std::exchange(Dropped, 0); }

private:
    QString Text;
    qsizetype Taken = 0;       // start of the first line not taken yet
    qsizetype LastLineEnd = 0; // just behind the last CR
    bool SkippingCutLine = false;
    qsizetype Dropped = 0;
};

// Removes whole lines from the front of text until at most keep characters are left; the characters removed.
qsizetype DropOldestLines(QString &text, qsizetype keep);
// Received text that waits is bounded by LineSplitter::MaxWaiting: beyond it the oldest lines go, down to three
// quarters of it, so that a peer that keeps sending does not cost a drop per chunk; the characters removed.
qsizetype DropOldestWaiting(QString &text);

// The line with only the characters 32 to 126, as the chart and the memos show it.
QString PrintableText(QStringView line);
