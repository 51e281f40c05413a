#include "link/line_splitter.h"

namespace {

// Lines the boot loader leaves behind on the line; they are no replies.
const QString BootLoaderMarker = QStringLiteral("\\AcroSBL");

} // namespace

const QString LineSplitter::CutMark = QStringLiteral(" [CUT]");

void LineSplitter::Append(QStringView chunk)
{
    if (Taken > 0) {
        // Cheap: the front of a string is dropped by moving its start.
        Text.remove(0, Taken);
        LastLineEnd -= Taken;
        Taken = 0;
    }
    qsizetype lineLength = Text.size() - LastLineEnd; // of the unfinished line so far
    if (lineLength > 0 && Text[LastLineEnd] == u'\n')
        --lineLength;
    qsizetype copied = 0;                             // characters of chunk already in Text
    qsizetype lastLineEnd = -1;                       // in chunk, just behind its last CR after copied
    qsizetype pos = 0;
    while (pos < chunk.size()) {
        const qsizetype cr = chunk.indexOf(u'\r', pos);
        if (SkippingCutLine) {
            // The CR that ends the cut line stays: it ends an empty line behind the cut one.
            pos = copied = cr < 0 ? chunk.size() : cr;
            SkippingCutLine = cr < 0;
            continue;
        }
        if (lineLength == 0 && chunk[pos] == u'\n') {
            // The LF of the previous line end is no character of this line.
            ++pos;
            continue;
        }
        const qsizetype end = cr < 0 ? chunk.size() : cr;
        if (lineLength + end - pos > MaxLineLength) {
            const qsizetype cut = pos + MaxLineLength - lineLength;
            Text += chunk.sliced(copied, cut - copied);
            Text += CutMark;
            Text += u'\r';
            LastLineEnd = Text.size();
            SkippingCutLine = true;
            pos = copied = cut;
            lineLength = 0;
            continue;
        }
        if (cr < 0)
            break;
        // An LF right after the CR belongs to that line end.
        pos = lastLineEnd = cr + 1 < chunk.size() && chunk[cr + 1] == u'\n' ? cr + 2 : cr + 1;
        lineLength = 0;
    }
    const qsizetype chunkStart = Text.size() - copied; // where chunk[0] would stand in Text
    Text += chunk.sliced(copied);
    if (lastLineEnd > copied)
        LastLineEnd = chunkStart + lastLineEnd;
    if (const qsizetype removed = DropOldestWaiting(Text); removed > 0) {
        LastLineEnd = qMax<qsizetype>(0, LastLineEnd - removed);
        Dropped += removed;
    }
}

bool LineSplitter::NextLine(QString &line)
{
    while (Taken < LastLineEnd) {
        // An LF right after a CR that came in an earlier chunk.
        if (Text[Taken] == u'\n') {
            ++Taken;
            continue;
        }
        const qsizetype cr = Text.indexOf(u'\r', Taken);
        const QStringView text = QStringView(Text).sliced(Taken, cr - Taken);
        Taken = cr + 1;
        if (text.isEmpty() || text.contains(BootLoaderMarker))
            continue;
        line = text.toString();
        if (text.contains(u'\n')) {
            line.remove(u'\n');
            if (line.isEmpty())
                continue;
        }
        return true;
    }
    return false;
}

void LineSplitter::Clear()
{
    Text.clear();
    Taken = LastLineEnd = 0;
    SkippingCutLine = false;
}

QString LineSplitter::Pending() const
{
    QStringView pending = QStringView(Text).sliced(qMax(Taken, LastLineEnd));
    if (pending.startsWith(u'\n'))
        pending = pending.sliced(1);
    return pending.toString();
}

qsizetype DropOldestLines(QString &text, qsizetype keep)
{
    const qsizetype excess = text.size() - keep;
    if (excess <= 0)
        return 0;
    // Whole lines go: up to the first line end at or after the excess.
    const qsizetype cr = text.indexOf(u'\r', excess - 1);
    const qsizetype drop = cr < 0 ? excess : cr + 1;
    text.remove(0, drop);
    return drop;
}

qsizetype DropOldestWaiting(QString &text)
{
    if (text.size() <= LineSplitter::MaxWaiting)
        return 0;
    return DropOldestLines(text, LineSplitter::MaxWaiting / 4 * 3);
}

QString PrintableText(QStringView line)
{
    QString printable(line.size(), Qt::Uninitialized);
    QChar *out = printable.data();
    for (const QChar c : line) {
        if (c.unicode() >= 32 && c.unicode() <= 126)
            *out++ = c;
    }
    printable.truncate(out - printable.constData());
    return printable;
}
