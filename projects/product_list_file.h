#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The delivered product catalogue: one product per line, "article;name;panel code;panel value".

// The lines of the file: a byte-order mark selects UTF-8 or UTF-16, otherwise the text is Windows-1252.
QStringList ProductFileLines(const QByteArray &bytes);

struct ProductLine
{
    QString Article;
    QString Name;
    QString PanelCode;
    QString PanelValue;
};

// The fields of a line, split at every ";" so that an empty field keeps its place; missing fields are empty.
ProductLine ParseProductLine(const QString &line);

// A cell of the product table: a single-byte text of at most 10 characters.
QString ProductTableCell(const QString &field);
