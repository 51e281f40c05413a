#pragma once

#include "workbench/page.h"

class Rectangle;
class OwdSensorFinderPage;
class OwdStandardPage;
class QGroupBox;
class QPushButton;
class QTabWidget;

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
};
