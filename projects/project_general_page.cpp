#include "projects/project_general_page.h"

#include <QGroupBox>

ProjectGeneralPage::ProjectGeneralPage(QWidget *parent)
    : Page("GENERAL", parent)
{
    GroupBox19 = AddGroup("INSTALLER", 0, 0);
    GroupBox19->setObjectName("GroupBox19");
    ProjectGroup = AddGroup("1-WIRE-CONTROLLER-PROJECT", 0, 1);
    CustomerGroup = AddGroup("CUSTOMER / OBJECT DATA", 1, 0, 1, 2);
}
