#pragma once

class ColorComboBox;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QWidget;

// The five controls that set up one chart line, on the chart window (lines 1 to 4) and on the chart-lines window
// (lines 5 to 20). They carry the names the chart's named access looks for; the chart window connects them.
struct ChartLineRow
{
    QCheckBox *Show;
    QComboBox *Source;
    QComboBox *Channel;
    ColorComboBox *Colour;
    QCheckBox *RightAxis;
};

// Row k of its window for chart line `line`: the show box is "CheckBox" showNumber, the selectors "ComboBox" 2k - 1
// and 2k, the colour "ColorComboBox" k and the right-axis box "CheckBox" k; laid out from left to right in `row`.
ChartLineRow AddChartLineRow(QWidget *parent, QGridLayout *layout, int row, int line, int k, int showNumber);
