/*
 * Makes the value lists for combo edits, and loads or reads such lists while controlling which
 * text the editor shows.
 */
#include "workbench/editor_items.h"

#include <QComboBox>
#include <QSignalBlocker>

QStringList NumberItems(int first, int last, int step)
{
    QStringList items;
    // The step must be above 0, or the loop would not advance towards last.
    for (int value = first; value <= last; value += step)
        items.append(QString::number(value));
    return items;
}

QStringList SwitchItems()
{
    return {QStringLiteral("OFF"), QStringLiteral("ON")};
}

void SetEditorItems(QComboBox *editor, const QStringList &items)
{
    editor->clear();
    editor->addItems(items);
    // Qt selects the first item when an empty list is filled, so that selection is taken back.
    editor->setCurrentIndex(-1);
    editor->setEditText(QString());
}

void ReplaceComboItems(QComboBox *combo, const QStringList &items)
{
    const QSignalBlocker loading(combo);
    // Read before clear(), which empties the text too.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setEditText(text);
}

QStringList ComboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}
