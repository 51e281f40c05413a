#pragma once

#include "workbench/page.h"

class QGroupBox;
class QProgressBar;
class QPushButton;
class Rectangle;

// SETTING/MAIN: the controller's bus settings and the parameter documentation beside them.
class SettingsMainPage : public Page
{
public:
    explicit SettingsMainPage(QWidget *parent = nullptr);

    QGroupBox *GroupBox4;
    QPushButton *Button17; // "LOAD FROM CONTROLLER"
    Rectangle *Rectangle8;
    QProgressBar *ProgressBar1; // settings write
    Rectangle *Rectangle40;     // settings written but not saved permanently
};
