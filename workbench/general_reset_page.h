#pragma once

#include "workbench/page.h"

class QGroupBox;

// CONTROLLER/GENERAL RESET: factory settings of the controller.
class GeneralResetPage : public Page
{
public:
    explicit GeneralResetPage(QWidget *parent = nullptr);

    QGroupBox *FactoryResetGroup;
};
