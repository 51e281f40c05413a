#include "workbench/digital_io_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "link/shapes.h"
#include "workbench/named_controls.h"

DigitalIoPage::DigitalIoPage(QWidget *parent)
    : Page("TabItem12", parent)
{
    DigitalOutputGroup = AddGroup("SET DIGITAL OUTPUT", 0, 0);
    DigitalInputGroup = AddGroup("DIGITAL INPUT", 0, 1);

    // Row 0 of the outputs is kept for the clickable output numbers above the LEDs.
    auto *outputs = new QGridLayout(DigitalOutputGroup);
    const std::pair<Circle **, const char *> outputLeds[] = {{&Circle1, "Circle1"},
                                                             {&Circle2, "Circle2"},
                                                             {&Circle3, "Circle3"},
                                                             {&Circle4, "Circle4"},
                                                             {&Circle5, "Circle5"}};
    int column = 0;
    for (const auto &[led, name] : outputLeds) {
        *led = Named(new Circle(DigitalOutputGroup), name);
        outputs->addWidget(*led, 1, column++);
    }

    auto *inputs = new QGridLayout(DigitalInputGroup);
    const std::pair<Circle **, const char *> inputLeds[] = {
        {&Circle8, "Circle8"},   {&Circle9, "Circle9"},   {&Circle10, "Circle10"}, {&Circle11, "Circle11"},
        {&Circle20, "Circle20"}, {&Circle21, "Circle21"}, {&Circle22, "Circle22"}, {&Circle23, "Circle23"}};
    column = 0;
    for (const auto &[led, name] : inputLeds) {
        inputs->addWidget(new QLabel(QString::number(column + 1), DigitalInputGroup), 0, column, Qt::AlignHCenter);
        *led = Named(new Circle(DigitalInputGroup), name);
        inputs->addWidget(*led, 1, column++);
    }
    ComboEdit16 = NamedComboEdit(DigitalInputGroup, "ComboEdit16");
    inputs->addWidget(new QLabel("DIGITAL INPUT TO OUTPUT MODE (DIO):", DigitalInputGroup), 2, 0, 1, 6);
    inputs->addWidget(ComboEdit16, 2, 6, 1, 2);
}
