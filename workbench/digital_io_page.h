#pragma once

#include "workbench/page.h"

class Circle;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// CONTROLLER/I/O DIGITAL: the controller's own outputs and inputs.
class DigitalIoPage : public Page
{
public:
    explicit DigitalIoPage(QWidget *parent = nullptr);

    QGroupBox *DigitalOutputGroup;
    QGroupBox *DigitalInputGroup;

    // The output numbers over the output LEDs; a click switches the output.
    QLabel *Text45;
    QLabel *Text46;
    QLabel *Text47;
    QLabel *Text48;
    QLabel *Text49;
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
    QPushButton *Button93;  // its "GET"
    QPushButton *Button14;  // its "SET"

private:
    void BuildOutputGroup();
    void BuildInputGroup();
};
