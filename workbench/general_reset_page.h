#pragma once

#include "workbench/page.h"

class QGroupBox;
class QPushButton;

// CONTROLLER/GENERAL RESET: factory settings of the controller.
class GeneralResetPage : public Page
{
public:
    explicit GeneralResetPage(QWidget *parent = nullptr);

    QGroupBox *FactoryResetGroup;
    QPushButton *Button16; // "LOAD FACTORY DEFAULT"
    QPushButton *Button38; // "LOAD FACTORY SETTINGS"
};
