#pragma once

#include <QString>
#include <QStringList>

// Cuts the controller's text into reply lines. A line ends at CR; an LF right after the CR belongs to that line
// end, any other character after it starts the next line. Text after the last line end is held and put in front
// of the next chunk, so a line that arrives in pieces is delivered whole.
class LineSplitter
{
public:
    // The complete lines of what is held plus chunk, without CR and LF; empty lines and the boot loader's
    // marker lines are left out.
    QStringList Split(const QString &chunk);
    // Forgets the unfinished line (a new or closed connection must not complete it).
    void Clear() { Held.clear(); }
    const QString &Pending() const { return Held; }

private:
    QString Held;
};

// The line with only the characters 32 to 126, as the chart and the memos show it.
QString PrintableText(const QString &line);
