/*
 * Builds the controls of the sensor-finder settings page once, in the constructor, and keeps them
 * in public members for other code to use. A table drives the eight captioned editors, and a
 * running row number stacks everything in one grid. Nothing is loaded, sent or connected to a
 * handler here.
 */
#include "workbench/sensor_finder_settings_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <tuple>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "workbench/editor_items.h"
#include "workbench/named_controls.h"

SensorFinderSettingsPage::SensorFinderSettingsPage(QWidget *parent)
    : Page("TabItem19", parent)
{
    SensorFinderSettingsGroup = AddGroup("SENSOR FINDER SETTINGS", 0, 0);
    std::tie(Rectangle46, Label9) = AddViewerArea("Rectangle46", "Label9", 0, 1);

    QGroupBox *group = SensorFinderSettingsGroup;
    auto *settings = new QGridLayout(group);
    // The editor field points to the member itself, so the loop below can store the new box there.
    // The order of the entries is the order on the page and matches the controller's order of the
    // settings.
    const struct
    {
        const char *caption;
        QComboBox **editor;
        const char *name;
        QStringList items = {}; // none for a reserved setting
    } editors[] = {{"RESERVED:", &ComboEdit21, "ComboEdit21"},
                   {"CYCLE DURATION [60-250]:", &ComboEdit20, "ComboEdit20", NumberItems(60, 250, 10)},
                   {"LED ON[1] OR FLASHING [0]:", &ComboEdit19, "ComboEdit19", NumberItems(0, 1)},
                   {"RESERVED:", &ComboEdit18, "ComboEdit18"},
                   {"RESERVED:", &ComboEdit22, "ComboEdit22"},
                   {"RESERVED:", &ComboEdit26, "ComboEdit26"},
                   {"RESERVED:", &ComboEdit25, "ComboEdit25"},
                   {"RESERVED:", &ComboEdit24, "ComboEdit24"}};
    // The load button takes row 0, the editors rows 1 to 8, the note 9, the transmit button 10 and
    // the progress bar 11.
    int row = 0;
    Button102 = Named(new QPushButton("LOAD FROM CONTROLLER", group), "Button102");
    KeepPlaceWhenHidden(Button102); // hidden while a write runs
    settings->addWidget(Button102, row++, 0, 1, 2);
    for (const auto &[caption, editor, name, items] : editors)
        *editor = AddCaptionedEditor(settings, row++, caption, name, items);
    // Must follow the loop, since these members point to no box before it. Disabling stops only
    // the user; code can still set the boxes.
    for (QComboBox *reserved : {ComboEdit21, ComboEdit18, ComboEdit22, ComboEdit26, ComboEdit25, ComboEdit24})
        reserved->setEnabled(false);

    auto *changedNote = new QLabel("* Changed values are shown in red.", group);
    SetTextColor(changedNote, Colours::Red);
    settings->addWidget(changedNote, row++, 0, 1, 2);
    Button103 = Named(new QPushButton("TRANSMIT TO CONTROLLER", group), "Button103");
    settings->addWidget(Button103, row++, 0, 1, 2);

    ProgressBar5 = Named(new QProgressBar(group), "ProgressBar5");
    // With the default minimum of 0, a value of 3 shows as 60 percent.
    ProgressBar5->setMaximum(5);
    settings->addWidget(ProgressBar5, row, 0, 1, 2);
}
