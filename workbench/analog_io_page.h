#pragma once

#include "workbench/page.h"

class QGroupBox;
class QLabel;

// CONTROLLER/I/O ANALOG: analog-input value tiles and the analog output.
class AnalogIoPage : public Page
{
public:
    explicit AnalogIoPage(QWidget *parent = nullptr);

    QGroupBox *GroupBox39; // ANALOG INPUT: the value tiles, placed by position and scaled with the group
    QLabel *Text338;       // "NO ANALOG INPUT PRESENT" while no tile exists
    QGroupBox *AnalogOutputGroup;
    QLabel *Text62; // the analog output as the controller reports it
};
