#pragma once

#include "workbench/page.h"

class QGroupBox;

// PROJECT/GENERAL: installer, project file and customer data.
class ProjectGeneralPage : public Page
{
public:
    explicit ProjectGeneralPage(QWidget *parent = nullptr);

    QGroupBox *GroupBox19;
    QGroupBox *ProjectGroup;
    QGroupBox *CustomerGroup;
};
