#include "link/list_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "link/windows1252.h"

QStringList ListFileLines(const QByteArray &bytes)
{
    QString text;
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked); // drops the mark itself
        text = decoder(bytes);
    } else {
        text = fromWindows1252(bytes);
    }
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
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
