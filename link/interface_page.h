#pragma once

#include "workbench/page.h"

class QGroupBox;
class QRadioButton;

// CONTROLLER/INTERFACE: the choice of the link to the controller and what the controller told about itself.
class InterfacePage : public Page
{
public:
    explicit InterfacePage(QWidget *parent = nullptr);

    QGroupBox *GroupBox3;
    QGroupBox *InformationGroup;
    QRadioButton *RadioButton1; // "TCP"
    QRadioButton *RadioButton2; // "UDP"
};
