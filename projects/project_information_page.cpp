#include "projects/project_information_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

ProjectInformationPage::ProjectInformationPage(QWidget *parent)
    : Page("RESTOREINFORMATION", parent)
{
    FileCommunicationGroup = AddGroup("COMMUNICATION TO CONTROLLER", 0, 0);
    ControllerCommunicationGroup = AddGroup("COMMUNICATION TO CONTROLLER", 0, 1);
    FileInformationGroup = AddGroup("CONTROLLER INFORMATION", 1, 0);
    ControllerInformationGroup = AddGroup("CONTROLLER INFORMATION", 1, 1);

    auto *communication = new QFormLayout(ControllerCommunicationGroup);
    const auto mirror = [&](const char *name, const char *caption) {
        auto *text = new QLabel("---", ControllerCommunicationGroup);
        text->setObjectName(name);
        communication->addRow(caption, text);
        return text;
    };
    Text240 = mirror("Text240", "TYPE:");
    Text238 = mirror("Text238", "IP-ADRESS:");
    Text237 = mirror("Text237", "PORT:");
    Text242 = mirror("Text242", "PROTOKOLL:");
}
