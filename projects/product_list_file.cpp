#include "projects/product_list_file.h"

#include <QStringList>

#include "link/windows1252.h"

ProductLine ParseProductLine(const QString &line)
{
    const QStringList fields = line.split(u';');
    return {fields.value(0), fields.value(1), fields.value(2), fields.value(3)};
}

QString ProductTableCell(const QString &field)
{
    return fromWindows1252(toWindows1252(field.left(10)));
}
