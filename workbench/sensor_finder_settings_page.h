#pragma once

#include "workbench/page.h"

class QProgressBar;
class QGroupBox;
class Rectangle;

// SETTING/AUTO-VASKOR: the sensor-finder settings and their parameter documentation.
class SensorFinderSettingsPage : public Page
{
public:
    explicit SensorFinderSettingsPage(QWidget *parent = nullptr);

    QGroupBox *SensorFinderSettingsGroup;
    Rectangle *Rectangle46;
    QProgressBar *ProgressBar5; // sensor-finder settings write
};
