#include "link/line_splitter.h"

namespace {

// Lines the boot loader leaves behind on the line; they are no replies.
const QString BootLoaderMarker = QStringLiteral("\\AcroSBL");

} // namespace

QStringList LineSplitter::Split(const QString &chunk)
{
    const QString text = Held + chunk;
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype cr = text.indexOf(u'\r'); cr >= 0; cr = text.indexOf(u'\r', start)) {
        QString line = text.mid(start, cr - start);
        start = cr + 1;
        if (start < text.size() && text[start] == u'\n')
            ++start;
        line.remove(u'\n');
        if (!line.isEmpty() && !line.contains(BootLoaderMarker))
            lines.append(line);
    }
    Held = text.mid(start);
    return lines;
}

QString PrintableText(const QString &line)
{
    QString printable;
    printable.reserve(line.size());
    for (const QChar c : line) {
        if (c.unicode() >= 32 && c.unicode() <= 126)
            printable.append(c);
    }
    return printable;
}
