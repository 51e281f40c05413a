/*
 * Decodes a list file as a whole and splits it into lines; an empty file gives no lines.
 */
#include "link/list_file.h"

#include <QFile>
#include <QRegularExpression>

#include "link/windows1252.h"

QStringList ListFileLines(const QByteArray &bytes)
{
    // CR LF comes first, so that pair counts as one line end.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = fromMarkedOrWindows1252(bytes).split(lineEnd);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList ReadListLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ListFileLines(file.readAll());
}
