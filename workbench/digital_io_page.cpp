/*
 * Builds the digital page as two group boxes: five output numbers over their LEDs with a legend
 * and a hint, and eight input LEDs with the DIO mode editor and its buttons. Each builder walks a
 * table of member addresses, so one loop creates, names and places the controls and fills the
 * page's public pointers. No signal is connected here.
 */
#include "workbench/digital_io_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "link/colours.h"
#include "link/shapes.h"
#include "workbench/editor_items.h"
#include "workbench/named_controls.h"

namespace {

// A small LED and its meaning, for the legend.
void AddLegendEntry(QGridLayout *layout, int row, int column, quint32 fill, const char *meaning, QWidget *group)
{
    auto *led = new Circle(group);
    led->SetFill(fill);
    layout->addWidget(led, row, column, Qt::AlignRight);
    // The text spans two columns, so an entry takes three: the one at column 0 fills columns 0 to
    // 2, the one at column 3 fills 3 to 5.
    layout->addWidget(new QLabel(meaning, group), row, column + 1, 1, 2);
}

} // namespace

DigitalIoPage::DigitalIoPage(QWidget *parent)
    : Page("TabItem12", parent)
{
    // The groups come first, because the two builders use these members as parent and as owner of
    // the layout.
    DigitalOutputGroup = AddGroup("SET DIGITAL OUTPUT", 0, 0);
    DigitalInputGroup = AddGroup("DIGITAL INPUT", 0, 1);
    BuildOutputGroup();
    BuildInputGroup();
}

// The output numbers above the LEDs are what the user clicks to switch an output.
void DigitalIoPage::BuildOutputGroup()
{
    QGroupBox *group = DigitalOutputGroup;
    auto *outputs = new QGridLayout(group);
    // A row's position gives the output its number: the third row makes Text47 read 3 and puts
    // Circle3 below it.
    const struct
    {
        QLabel **number;
        const char *numberName;
        Circle **led;
        const char *ledName;
    } rows[] = {{&Text45, "Text45", &Circle1, "Circle1"},
                {&Text46, "Text46", &Circle2, "Circle2"},
                {&Text47, "Text47", &Circle3, "Circle3"},
                {&Text48, "Text48", &Circle4, "Circle4"},
                {&Text49, "Text49", &Circle5, "Circle5"}};
    int column = 0;
    for (const auto &[number, numberName, led, ledName] : rows) {
        *number = Named(new QLabel(QString::number(column + 1), group), numberName);
        (*number)->setCursor(Qt::PointingHandCursor);
        *led = Named(new Circle(group), ledName);
        outputs->addWidget(*number, 0, column, Qt::AlignHCenter);
        outputs->addWidget(*led, 1, column++);
    }
    AddLegendEntry(outputs, 2, 0, Colours::Inactive, "=INACTIVE", group);
    AddLegendEntry(outputs, 2, 3, Colours::Active, "=ACTIVE", group);
    outputs->addWidget(new QLabel("TO SWITCH, PLEASE PRESS", group), 3, 0, 1, 5);
}

void DigitalIoPage::BuildInputGroup()
{
    QGroupBox *group = DigitalInputGroup;
    auto *inputs = new QGridLayout(group);
    // The order here sets the input number, not the number in the name: Circle20 comes fifth, so
    // it sits under 5.
    const std::pair<Circle **, const char *> inputLeds[] = {
        {&Circle8, "Circle8"},   {&Circle9, "Circle9"},   {&Circle10, "Circle10"}, {&Circle11, "Circle11"},
        {&Circle20, "Circle20"}, {&Circle21, "Circle21"}, {&Circle22, "Circle22"}, {&Circle23, "Circle23"}};
    int column = 0;
    for (const auto &[led, name] : inputLeds) {
        inputs->addWidget(new QLabel(QString::number(column + 1), group), 0, column, Qt::AlignHCenter);
        *led = Named(new Circle(group), name);
        inputs->addWidget(*led, 1, column++);
    }
    ComboEdit16 = NamedComboEdit(group, "ComboEdit16");
    // The last number is included, so the list offers 0, 1, 2 and 3.
    SetEditorItems(ComboEdit16, NumberItems(0, 3));
    Button93 = Named(new QPushButton("GET", group), "Button93");
    Button14 = Named(new QPushButton("SET", group), "Button14");
    inputs->addWidget(new QLabel("DIGITAL INPUT TO OUTPUT MODE (DIO):", group), 2, 0, 1, 8);
    // The three controls span 2, 4 and 2 columns, together the width of the eight inputs above.
    inputs->addWidget(Button93, 3, 0, 1, 2);
    inputs->addWidget(ComboEdit16, 3, 2, 1, 4);
    inputs->addWidget(Button14, 3, 6, 1, 2);
}
