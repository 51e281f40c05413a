#pragma once

#include "workbench/page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

// CONTROLLER/I/O ANALOG: analog-input value tiles and the analog output.
class AnalogIoPage : public Page
{
public:
    explicit AnalogIoPage(QWidget *parent = nullptr);

    QGroupBox *GroupBox39; // ANALOG INPUT: the value tiles, placed by position and scaled with the group
    QLabel *Text338;       // "NO ANALOG INPUT PRESENT" while no tile exists
    QGroupBox *AnalogOutputGroup;
    QLabel *Text62;        // the analog output as the controller reports it
    QSlider *TrackBar1;    // the value to set, 0 to 1000 (0 to 10 V)
    QLabel *Text56;        // the slider's value and its voltage
    QPushButton *Button15; // "SET"
};
