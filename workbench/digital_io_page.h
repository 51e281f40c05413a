#pragma once

#include "workbench/page.h"

class Circle;
class QComboBox;
class QGroupBox;

// CONTROLLER/I/O DIGITAL: the controller's own outputs and inputs.
class DigitalIoPage : public Page
{
public:
    explicit DigitalIoPage(QWidget *parent = nullptr);

    QGroupBox *DigitalOutputGroup;
    QGroupBox *DigitalInputGroup;

    // Output LEDs 1 to 5 and input LEDs 1 to 8, painted from the controller's bit masks.
    Circle *Circle1;
    Circle *Circle2;
    Circle *Circle3;
    Circle *Circle4;
    Circle *Circle5;
    Circle *Circle8;
    Circle *Circle9;
    Circle *Circle10;
    Circle *Circle11;
    Circle *Circle20;
    Circle *Circle21;
    Circle *Circle22;
    Circle *Circle23;
    QComboBox *ComboEdit16; // input-to-output mode (DIO)
};
