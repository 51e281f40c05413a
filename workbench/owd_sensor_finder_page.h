#pragma once

#include "workbench/page.h"

class Circle;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// 1-WIRE/OWD/AUTO-VASKOR: the sensor finder and the data of the found sensor.
class OwdSensorFinderPage : public Page
{
public:
    explicit OwdSensorFinderPage(QWidget *parent = nullptr);

    QGroupBox *OwdSensorFinderGroup;
    QGroupBox *OwdSensorDataGroup;
    QLabel *Text308; // finder note

    // OWD SENSOR FINDER
    QPushButton *Button104; // "SENSOR FINDER ON/OFF"
    Circle *Circle19;       // finder running
    QLabel *Text285;        // number of set cycles
    QLabel *Text287;        // number of actual cycles

    // OWD SENSOR DATA
    QLabel *Text293;        // OWD number
    QLabel *Text295;        // article number
    QLabel *Text297;        // date of manufacture
    QLabel *Text299;        // software version
    QLabel *Text301;        // software revision
    QLabel *Text303;        // hardware version
    QLabel *Text305;        // interface version
    QLabel *Text307;        // OWD position
    QLabel *Text310;        // sensor finder function
    QComboBox *ComboEdit23; // new bus position
    QPushButton *Button106; // its "SET *"

    // The nine texts of OWD SENSOR DATA back to "-": no sensor found yet.
    void ClearSensorData();

private:
    void BuildFinderGroup();
    void BuildDataGroup();
};
