#include "workbench/named_controls.h"

#include <QComboBox>

QComboBox *NamedComboEdit(QWidget *parent, const char *name)
{
    auto *combo = Named(new QComboBox(parent), name);
    combo->setEditable(true);
    return combo;
}
