#include "projects/product_list_file.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "link/windows1252.h"

QStringList ProductFileLines(const QByteArray &bytes)
{
    QString text;
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding); // drops the byte-order mark
        text = decoder(bytes);
    } else {
        text = fromWindows1252(bytes);
    }
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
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
