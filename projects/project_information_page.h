#pragma once

#include "workbench/page.h"

class QGroupBox;
class QLabel;

// PROJECT/COMMUNICATION/INFO: the project file's values beside the live ones.
class ProjectInformationPage : public Page
{
public:
    explicit ProjectInformationPage(QWidget *parent = nullptr);

    QGroupBox *FileCommunicationGroup;
    QGroupBox *ControllerCommunicationGroup;
    QGroupBox *FileInformationGroup;
    QGroupBox *ControllerInformationGroup;
    // The live communication values, mirrored from the interface page.
    QLabel *Text240; // interface
    QLabel *Text238; // IP address
    QLabel *Text237; // port
    QLabel *Text242; // protocol
};
