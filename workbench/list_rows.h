#pragma once

#include <QStringList>

class QListWidget;

// The texts of a list's rows, in list order.
QStringList ListRows(const QListWidget *list);
