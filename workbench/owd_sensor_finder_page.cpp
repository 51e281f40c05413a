/*
 * Builds two stacked groups: one to switch the sensor finder and follow its cycles, one for the
 * data of a found sensor and the editor for its new position. The constructor creates both groups
 * first, because the build methods use the group pointers as parents. BuildDataGroup fills the
 * label members through a table of their addresses, and ClearSensorData later puts the same labels
 * back to the text they were built with.
 */
#include "workbench/owd_sensor_finder_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "link/shapes.h"
#include "workbench/editor_items.h"
#include "workbench/named_controls.h"

OwdSensorFinderPage::OwdSensorFinderPage(QWidget *parent)
    : Page("TabItem21", parent)
{
    OwdSensorFinderGroup = AddGroup("OWD SENSOR FINDER", 0, 0);
    OwdSensorDataGroup = AddGroup("OWD SENSOR DATA", 1, 0);
    BuildFinderGroup();
    BuildDataGroup();
}

void OwdSensorFinderPage::BuildFinderGroup()
{
    QGroupBox *group = OwdSensorFinderGroup;
    auto *finder = new QGridLayout(group);
    Text308 = Named(new QLabel("AUTO-VASKOR NOT ACTIVATED IN SETTINGS", group), "Text308");
    Button104 = Named(new QPushButton("SENSOR FINDER ON/OFF", group), "Button104");
    Circle19 = Named(new Circle(group), "Circle19");
    Circle19->SetFill(0xF0E0E0E0);
    Text285 = Named(new QLabel("-", group), "Text285");
    Text287 = Named(new QLabel("-", group), "Text287");

    finder->addWidget(Text308, 0, 0, 1, 2);
    finder->addWidget(Button104, 1, 0);
    finder->addWidget(Circle19, 1, 1);
    finder->addWidget(new QLabel("NUMBER OF SET CYCLES:", group), 2, 0);
    finder->addWidget(Text285, 2, 1);
    finder->addWidget(new QLabel("NUMBER OF ACTUAL CYCLES:", group), 3, 0);
    finder->addWidget(Text287, 3, 1);
}

void OwdSensorFinderPage::BuildDataGroup()
{
    QGroupBox *group = OwdSensorDataGroup;
    auto *grid = new QGridLayout(group);
    // Each entry ties a caption to the address of a label member and its object name, so the loop
    // can assign the member itself. The order of the entries is the order of the grid rows:
    // Text293 lands in row 0, Text310 in row 8. A label added here also belongs in the list in
    // ClearSensorData.
    const struct
    {
        const char *caption;
        QLabel **text;
        const char *name;
    } rows[] = {{"OWD NUMBER:", &Text293, "Text293"},
                {"ARTICLE NUMBER:", &Text295, "Text295"},
                {"DATE OF MANUFACTURE:", &Text297, "Text297"},
                {"SOFTWARE VERSION:", &Text299, "Text299"},
                {"SOFTWARE REVISION:", &Text301, "Text301"},
                {"HARDWARE VERSION:", &Text303, "Text303"},
                {"INTERFACE VERSION:", &Text305, "Text305"},
                {"OWD POSITION:", &Text307, "Text307"},
                {"SENSOR FINDER FUNCTION:", &Text310, "Text310"}};
    int row = 0;
    for (const auto &[caption, text, name] : rows) {
        *text = Named(new QLabel("-", group), name);
        grid->addWidget(new QLabel(caption, group), row, 0);
        // The value spans columns 1 and 2, since the position row below needs column 2 for its
        // button. Only this call increases row, after the caption has used it; after nine entries
        // it is 9, the row of the position editor.
        grid->addWidget(*text, row++, 1, 1, 2);
    }
    // Setting a bus position is offered only while the controller reports AUTO-VASKOR 3 as on.
    ComboEdit23 = NamedComboEdit(group, "ComboEdit23");
    SetEditorItems(ComboEdit23, NumberItems(0, 30));
    ComboEdit23->setEnabled(false);
    Button106 = Named(new QPushButton("SET *", group), "Button106");
    Button106->setEnabled(false);
    grid->addWidget(new QLabel("NEW POSITION:*", group), row, 0);
    grid->addWidget(ComboEdit23, row, 1);
    grid->addWidget(Button106, row, 2);
}

void OwdSensorFinderPage::ClearSensorData()
{
    // The constructor has already run BuildDataGroup, so these pointers are set and need no null
    // check.
    for (QLabel *text : {Text293, Text295, Text297, Text299, Text301, Text303, Text305, Text307, Text310})
        text->setText(QStringLiteral("-"));
}
