#pragma once

#include <QList>
#include <QString>

class QPrinter;

// A block of text that starts this far below the paper's top edge.
struct PrintBlock
{
    double TopMm;
    QString Text;
};

// Prints one page at 300 dpi: the heading (Arial 18 bold) at 20 mm from the paper's left and top edges, then the
// blocks (Arial 12) at 20 mm from the left. Every text reaches to the paper's right and bottom edges, wraps at
// words and is cut where the page ends. False when the printer could not be started.
bool PrintListPage(QPrinter &printer, const QString &jobTitle, const QString &heading, const QList<PrintBlock> &blocks);
