#pragma once

#include <QObject>

class QComboBox;
class QWidget;

// Controls carry their member's name as objectName, so tests and the chart's access routine find them by name.
template <typename T> T *Named(T *control, const char *name)
{
    control->setObjectName(name);
    return control;
}

// A combo edit: a combo box whose text can also be typed; its text, not an index, is the value.
QComboBox *NamedComboEdit(QWidget *parent, const char *name);
