#pragma once

#include "workbench/page.h"

class QComboBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QLabel;
class Rectangle;

// SETTING/AUTO-VASKOR: the sensor-finder settings and their parameter documentation.
class SensorFinderSettingsPage : public Page
{
public:
    explicit SensorFinderSettingsPage(QWidget *parent = nullptr);

    QGroupBox *SensorFinderSettingsGroup;
    Rectangle *Rectangle46;
    QLabel *Label9;             // what the documentation viewer over it shows
    QPushButton *Button102;     // "LOAD FROM CONTROLLER"
    QPushButton *Button103;     // "TRANSMIT TO CONTROLLER"
    QProgressBar *ProgressBar5; // sensor-finder settings write

    // The eight finder settings in the controller's order; only the second and third can be edited.
    QComboBox *ComboEdit21; // 1, reserved
    QComboBox *ComboEdit20; // 2, cycle duration
    QComboBox *ComboEdit19; // 3, LED on or flashing
    QComboBox *ComboEdit18; // 4, reserved
    QComboBox *ComboEdit22; // 5, reserved
    QComboBox *ComboEdit26; // 6, reserved
    QComboBox *ComboEdit25; // 7, reserved
    QComboBox *ComboEdit24; // 8, reserved
};
