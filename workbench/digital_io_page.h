#pragma once

#include "workbench/page.h"

class QGroupBox;

// CONTROLLER/I/O DIGITAL: the controller's own outputs and inputs.
class DigitalIoPage : public Page
{
public:
    explicit DigitalIoPage(QWidget *parent = nullptr);

    QGroupBox *DigitalOutputGroup;
    QGroupBox *DigitalInputGroup;
};
