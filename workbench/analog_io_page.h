#pragma once

#include "workbench/page.h"

class QGroupBox;

// CONTROLLER/I/O ANALOG: analog-input value tiles and the analog output.
class AnalogIoPage : public Page
{
public:
    explicit AnalogIoPage(QWidget *parent = nullptr);

    QGroupBox *AnalogInputGroup;
    QGroupBox *AnalogOutputGroup;
};
