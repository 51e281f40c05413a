/*
 * Reads the rows by index; an empty list gives no texts.
 */
#include "workbench/list_rows.h"

#include <QListWidget>

QStringList ListRows(const QListWidget *list)
{
    QStringList rows;
    for (int index = 0; index < list->count(); ++index)
        rows << list->item(index)->text();
    return rows;
}
