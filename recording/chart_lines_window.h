#pragma once

#include <array>

#include "workbench/secondary_window.h"

class ColorComboBox;
class QCheckBox;
class QComboBox;
class QPushButton;

// Chart lines 5 to 20, which do not fit on the chart window. The window holds only the controls: the chart
// window finds them by name and connects them to its line handlers, restores and saves them with its own settings,
// and reads them whether this window is open or not.
class TForm17 : public SecondaryWindow
{
public:
    static constexpr int Rows = 16; // row i sets up chart line i + 4

    TForm17();

    void Button17Click(); // "CLOSE"
    // Lets the chart window come to the front at its next tick.
    void FormClose();

    // The controls, indexed by the number in their name (entry 0 unused): CheckBoxes[i] is CheckBox i, the
    // "SCALE RIGHT" box of row i, and CheckBoxes[i + 16] its show box; ComboBoxes[2i - 1] and [2i] are the source and
    // channel selectors of row i, ColorComboBoxes[i] its colour.
    std::array<QCheckBox *, 2 * Rows + 1> CheckBoxes{};
    std::array<QComboBox *, 2 * Rows + 1> ComboBoxes{};
    std::array<ColorComboBox *, Rows + 1> ColorComboBoxes{};
    QPushButton *Button17;

protected:
    void closeEvent(QCloseEvent *event) override;
};
