/*
 * Builds one row of chart-line controls and places it in the caller's grid. The selector texts
 * come from two lists made on the first call and shared by later rows. Each control gets its
 * object name as it is created, with the parent widget as its owner; the caller receives plain
 * pointers and no signal is connected here.
 */
#include "recording/chart_line_row.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

#include "recording/chart_intake_rules.h"
#include "recording/color_combo_box.h"

namespace {

constexpr int ChannelItems = 6;

// Index 0 is OFF, 1 to 30 are OWD1 to OWD30, 31 to 46 are SEN1 to SEN16. The settings store this
// index, not the text, so inserting an entry would shift saved selections.
QStringList SourceItems()
{
    QStringList items{"OFF"};
    for (int n = 1; n <= ChartIntake::Devices; ++n)
        items << "OWD" + QString::number(n);
    for (int k = 1; k <= ChartIntake::Sensors; ++k)
        items << "SEN" + QString::number(k);
    return items;
}

QStringList ChannelItemTexts()
{
    QStringList items{QString()};
    for (int m = 1; m <= ChannelItems; ++m)
        items << "_" + QString::number(m);
    return items;
}

template <typename T> T *NamedControl(T *control, const char *kind, int number)
{
    control->setObjectName(kind + QString::number(number));
    return control;
}

} // namespace

ChartLineRow AddChartLineRow(QWidget *parent, QGridLayout *layout, int row, int line, int k, int showNumber)
{
    static const QStringList sources = SourceItems();
    static const QStringList channels = ChannelItemTexts();
    // For k = 3 the selectors become ComboBox5 and ComboBox6. Both check boxes share one name
    // series, so showNumber must not equal a k used in the same window.
    const ChartLineRow controls{
        NamedControl(new QCheckBox(QStringLiteral("SHOW CHART LINE %1: OWD-DEVICE / CHANNEL").arg(line), parent),
                     "CheckBox", showNumber),
        NamedControl(new QComboBox(parent), "ComboBox", 2 * k - 1),
        NamedControl(new QComboBox(parent), "ComboBox", 2 * k),
        NamedControl(new ColorComboBox(parent), "ColorComboBox", k),
        NamedControl(new QCheckBox("SCALE RIGHT", parent), "CheckBox", k),
    };
    controls.Source->addItems(sources);
    controls.Source->setMaxVisibleItems(20);
    controls.Channel->addItems(channels);
    controls.Colour->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    controls.Colour->setMinimumContentsLength(10);
    layout->addWidget(controls.Show, row, 0);
    layout->addWidget(controls.Source, row, 1);
    layout->addWidget(controls.Channel, row, 2);
    layout->addWidget(controls.Colour, row, 3);
    layout->addWidget(controls.RightAxis, row, 4);
    return controls;
}
