#pragma once

#include "workbench/page.h"

class QLabel;
class QGroupBox;

// 1-WIRE/OWD/AUTO-VASKOR: the sensor finder and the data of the found sensor.
class OwdSensorFinderPage : public Page
{
public:
    explicit OwdSensorFinderPage(QWidget *parent = nullptr);

    QGroupBox *OwdSensorFinderGroup;
    QGroupBox *OwdSensorDataGroup;
    QLabel *Text308; // finder note
};
