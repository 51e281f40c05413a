#include "projects/project_information_page.h"

#include <QGroupBox>

ProjectInformationPage::ProjectInformationPage(QWidget *parent)
    : Page("RESTOREINFORMATION", parent)
{
    FileCommunicationGroup = AddGroup("COMMUNICATION TO CONTROLLER", 0, 0);
    ControllerCommunicationGroup = AddGroup("COMMUNICATION TO CONTROLLER", 0, 1);
    FileInformationGroup = AddGroup("CONTROLLER INFORMATION", 1, 0);
    ControllerInformationGroup = AddGroup("CONTROLLER INFORMATION", 1, 1);
}
