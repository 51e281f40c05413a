/*
 * Builds the fixed-size window for the further chart lines and files each row's controls in arrays
 * under the number in their names. Only the close button is connected here. The button and the
 * title bar both end in closeEvent, which sets a flag in the chart window before the close is
 * accepted.
 */
#include "recording/chart_lines_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "recording/chart_line_row.h"
#include "recording/chart_window.h"
#include "workbench/control_events.h"
#include "workbench/named_controls.h"
#include "workbench/windows.h"
#include "workbench/window_placement.h"

TForm17::TForm17()
    : SecondaryWindow("Form17", "Chart lines", QSize(724, 439))
{
    // A fixed single border with only the system menu.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *rows = new QGridLayout;
    rows->setVerticalSpacing(2);
    for (int i = 1; i <= Rows; ++i) {
        // The last row, i = 16, gives ComboBox31 and ComboBox32, right-axis CheckBox16 and show
        // CheckBox32, which fill the final array entries.
        const ChartLineRow row = AddChartLineRow(this, rows, i - 1, i + TForm16::OwnLines, i, i + Rows);
        CheckBoxes[size_t(i + Rows)] = row.Show;
        ComboBoxes[size_t(2 * i - 1)] = row.Source;
        ComboBoxes[size_t(2 * i)] = row.Channel;
        ColorComboBoxes[size_t(i)] = row.Colour;
        CheckBoxes[size_t(i)] = row.RightAxis;
    }
    Button17 = Named(new QPushButton("CLOSE", this), "Button17");
    OnClicked(Button17, this, &TForm17::Button17Click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addLayout(rows);
    layout->addStretch();
    layout->addWidget(Button17);
    setFixedSize(size());
    CentreOnScreen(this);
}

void TForm17::Button17Click()
{
    close();
}

void TForm17::FormClose()
{
    // Form16 is used without a check, so the chart window must exist whenever this one closes.
    Form16->ChartLinesClosed = 1;
}

void TForm17::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}
