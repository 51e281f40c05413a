#pragma once

#include "workbench/page.h"

class Rectangle;
class QGroupBox;

// CONTROLLER/SYSTEM: location, description and alarm of the controller.
class SystemPage : public Page
{
public:
    explicit SystemPage(QWidget *parent = nullptr);

    QGroupBox *LocationGroup;
    QGroupBox *DescriptionGroup;
    QGroupBox *AlarmGroup;
    Rectangle *Rectangle58; // alarm limits written but not saved permanently
};
