#pragma once

#include "workbench/page.h"

class QGroupBox;
class QLabel;
class QPushButton;

// PROJECT/COMMUNICATION/INFO: the project file's values beside the live ones.
class ProjectInformationPage : public Page
{
public:
    explicit ProjectInformationPage(QWidget *parent = nullptr);

    QGroupBox *FileCommunicationGroup;
    QGroupBox *ControllerCommunicationGroup;
    QGroupBox *FileInformationGroup;
    QGroupBox *ControllerInformationGroup;
    // FILE: columns, the opened project's values; "---" until a project is opened.
    QLabel *Text241; // interface
    QLabel *Text239; // IP address
    QLabel *Text236; // port
    QLabel *Text243; // protocol
    QLabel *Text227; // article number
    QLabel *Text229; // serial number
    QLabel *Text231; // firmware
    QLabel *Text232; // hardware
    QLabel *Text246; // controller number
    QLabel *Text324; // latitude
    QLabel *Text326; // longitude
    QLabel *Text328; // height
    QLabel *Text350; // identification text (long text)
    QLabel *Text352; // identification number (short text)
    // VELANTOR: column, the live communication values mirrored from the interface page.
    QLabel *Text240;       // interface
    QLabel *Text238;       // IP address
    QLabel *Text237;       // port
    QLabel *Text242;       // protocol
    QPushButton *Button85; // "SET FILE-PARAMETER TO VELANTOR-PARAMETER": the project's values into the interface page

    // CONTR.: column of CONTROLLER INFORMATION, mirrors of the controller pages
    QLabel *Text247;        // article number
    QLabel *Text248;        // serial number
    QLabel *Text250;        // firmware
    QLabel *Text249;        // hardware
    QLabel *Text251;        // controller number
    QLabel *Text329;        // latitude
    QLabel *Text330;        // longitude
    QLabel *Text331;        // height
    QLabel *Text355;        // identification text (long text)
    QLabel *Text356;        // identification number (short text)
    QPushButton *Button118; // "LOAD INFORMATION FROM CONTROLLER"

private:
    void BuildFileGroups();
    void BuildControllerInformationGroup();
};
