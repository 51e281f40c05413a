#pragma once

#include "workbench/page.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// PROJECT/EXPERT RESTORE: the project's settings and device list beside the controller's.
class ProjectExpertRestorePage : public Page
{
public:
    explicit ProjectExpertRestorePage(QWidget *parent = nullptr);

    QLabel *Text254; // "INFO: COMMUNICATION-PARAMETER ARE DIFFERENT"

    QGroupBox *GroupBox22;
    // CONTROLLER SETTINGS, FILE: column: the opened project's settings; "---" until a project is opened
    QLabel *Text181; // KAL SEND
    QLabel *Text183; // KAL SEND TIME
    QLabel *Text185; // KAL REC
    QLabel *Text187; // KAL REC TIME
    QLabel *Text189; // DATA PRINT
    QLabel *Text191; // DATA TIME
    QLabel *Text193; // OWB-POLLTIME
    QLabel *Text195; // OWB SEARCH
    QLabel *Text197; // OWB SEARCH TIME
    QLabel *Text199; // OWD-FORMAT
    QLabel *Text201; // DS2408 INV
    QLabel *Text203; // OWD-ID
    QLabel *Text205; // DEBUG
    QLabel *Text99;  // KAL ALARM
    QLabel *Text274; // AUTO-VASKOR 1+2
    QLabel *Text312; // AUTO-VASKOR 3
    // CONTROLLER SETTINGS, CONTR.: column: mirrors of the settings editors
    QLabel *Text180;       // KAL SEND
    QLabel *Text182;       // KAL SEND TIME
    QLabel *Text184;       // KAL REC
    QLabel *Text186;       // KAL REC TIME
    QLabel *Text188;       // DATA PRINT
    QLabel *Text190;       // DATA TIME
    QLabel *Text192;       // OWB-POLLTIME
    QLabel *Text194;       // OWB SEARCH
    QLabel *Text196;       // OWB SEARCH TIME
    QLabel *Text198;       // OWD-FORMAT
    QLabel *Text200;       // DS2408 INV
    QLabel *Text202;       // OWD-ID
    QLabel *Text204;       // DEBUG
    QLabel *Text100;       // KAL ALARM
    QLabel *Text275;       // AUTO-VASKOR 1+2
    QLabel *Text313;       // AUTO-VASKOR 3
    QPushButton *Button65; // "RESTORE SETTINGS TO CONTR."; Tag 1 marks a running restore of the settings

    // OWD (1-WIRE-DEVICES): the controller's device list; enabled by the controller's firmware version
    QGroupBox *GroupBox23;
    QListWidget *ListBox5;
    QLabel *Text153;       // header of the project's device list: " FILE:", then "FILE: " and the file's name
    QListWidget *ListBox6; // the project's device list; a click selects the device for the device panel
    QPushButton *Button63; // "RESTORE ALL OWD TO CONTR."

    QPushButton *Button64; // "LOAD ALL CONTROLLER SETTINGS"

private:
    void BuildSettingsGroup();
    void BuildDeviceGroup();
};
