#pragma once

#include <QString>

// The delivered product catalogue: one product per line, "article;name;panel code;panel value".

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
