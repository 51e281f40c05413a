#pragma once

#include <QStringList>

// The values that a combo edit's drop-down list offers.

// first, first + step, ... up to last.
QStringList NumberItems(int first, int last, int step = 1);

// The two texts of a switch editor.
QStringList SwitchItems();

class QComboBox;

// Fills the list and leaves the editor empty: an editor shows no value until the controller reports one.
void SetEditorItems(QComboBox *editor, const QStringList &items);

// Replaces the list of a combo edit whose text is its value: the text stays, and no change handler runs.
void ReplaceComboItems(QComboBox *combo, const QStringList &items);

// The texts of the items a combo box's list holds, in their order.
QStringList ComboItems(const QComboBox *combo);
