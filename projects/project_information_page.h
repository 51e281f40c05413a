#pragma once

#include "workbench/page.h"

class QGroupBox;

// PROJECT/COMMUNICATION/INFO: the project file's values beside the live ones.
class ProjectInformationPage : public Page
{
public:
    explicit ProjectInformationPage(QWidget *parent = nullptr);

    QGroupBox *FileCommunicationGroup;
    QGroupBox *ControllerCommunicationGroup;
    QGroupBox *FileInformationGroup;
    QGroupBox *ControllerInformationGroup;
};
