#include "workbench/named_controls.h"

#include <QComboBox>

QComboBox *NamedComboEdit(QWidget *parent, const char *name)
{
    auto *combo = Named(new QComboBox(parent), name);
    combo->setEditable(true);
    // What is typed stays as typed: no completion from the list, and Enter adds nothing to the list.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}
