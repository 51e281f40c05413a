/*
 * Decodes the catalogue's bytes into lines and cuts those into fields and short table cells.
 */
#include "projects/product_list_file.h"

#include <QRegularExpression>

#include "link/windows1252.h"

QStringList ProductFileLines(const QByteArray &bytes)
{
    // "\r\n" stands first in the pattern, so a Windows line end counts as one break and not two.
    QStringList lines = fromMarkedOrWindows1252(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A line end after the last line opens no further line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

ProductLine ParseProductLine(const QString &line)
{
    const QStringList fields = line.split(u';');
    return {fields.value(0), fields.value(1), fields.value(2), fields.value(3)};
}

QString ProductTableCell(const QString &field)
{
    return fromWindows1252(toWindows1252(field.left(10)));
}
