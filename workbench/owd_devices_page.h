#pragma once

#include "workbench/page.h"

class OwdSensorFinderPage;
class OwdStandardPage;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class Rectangle;

// 1-WIRE/OWD/1-WIRE/OWD: the device list beside the panel of the selected device (standard or sensor finder).
class OwdDevicesPage : public Page
{
public:
    explicit OwdDevicesPage(QWidget *parent = nullptr);

    QGroupBox *OwdGroup;
    QTabWidget *TabControl6;
    OwdStandardPage *TabItem20;
    OwdSensorFinderPage *TabItem21;
    QPushButton *Button20;  // "UPDATE OWD-LIST FROM CONTR."
    Rectangle *Rectangle38; // device list changed but not saved permanently

    QListWidget *ListBox1;  // the controller's device list, one row per device position
    QPushButton *Button2;   // "NO. OF OWD:" asks the controller for the count
    QLabel *Text63;         // device count
    QPushButton *Button21;  // "DELETE ALL OWD IN CONTROLLER"
    QPushButton *Button109; // ">": delete the permanent memory
    QPushButton *Button22;  // "SAVE ALL OWD PERMANENT"
    QPushButton *Button6;   // "PRINT ..."
    QPushButton *Button7;   // "SAVE TO CSV ..."
};
