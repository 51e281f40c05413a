#pragma once

#include "workbench/page.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// CONTROLLER/INTERFACE: the choice of the link to the controller and what the controller told about itself.
class InterfacePage : public Page
{
public:
    explicit InterfacePage(QWidget *parent = nullptr);

    QGroupBox *GroupBox3;
    QGroupBox *InformationGroup;
    QRadioButton *RadioButton1; // "TCP"
    QRadioButton *RadioButton2; // "UDP"

    // CONTROLLER INFORMATION, as the controller reports it
    QLabel *Text17;     // article number
    QLabel *Text19;     // serial number
    QLabel *Text21;     // firmware version
    QLabel *Text22;     // hardware version
    QLabel *Text344;    // MCU version
    QSpinBox *SpinBox1; // controller number, 1 to 240
};
