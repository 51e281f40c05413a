#pragma once

#include "workbench/page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class Rectangle;

// SETTING/MAIN: the controller's bus settings and the parameter documentation beside them.
class SettingsMainPage : public Page
{
public:
    explicit SettingsMainPage(QWidget *parent = nullptr);

    QGroupBox *GroupBox4;
    QPushButton *Button17; // "LOAD FROM CONTROLLER"
    QPushButton *Button18; // "TRANSMIT TO CONTROLLER"
    QPushButton *Button19; // "SAVE PERMANENT"
    QPushButton *Button90; // "EDIT" beside KAL ALARM
    Rectangle *Rectangle8;
    QLabel *Label2;             // what the documentation viewer over it shows
    QProgressBar *ProgressBar1; // settings write
    Rectangle *Rectangle40;     // settings written but not saved permanently

    // The captions of the settings editors, in the order of the editors below.
    QLabel *Text26;
    QLabel *Text28;
    QLabel *Text30;
    QLabel *Text34;
    QLabel *Text35;
    QLabel *Text36;
    QLabel *Text37;
    QLabel *Text38;
    QLabel *Text39;
    QLabel *Text40;
    QLabel *Text41;
    QLabel *Text42;
    QLabel *Text43;
    QLabel *Text270;
    QLabel *Text284;
    QLabel *Text97; // "KAL ALARM:"

    // The settings editors: their text is the value sent to the controller.
    QComboBox *ComboEdit1;  // KAL SEND
    QComboBox *ComboEdit2;  // KAL SEND TIME
    QComboBox *ComboEdit3;  // KAL REC
    QComboBox *ComboEdit4;  // KAL REC TIME
    QComboBox *ComboEdit5;  // DATA PRINT
    QComboBox *ComboEdit6;  // DATA TIME
    QComboBox *ComboEdit7;  // OWB-POLLTIME
    QComboBox *ComboEdit8;  // OWB SEARCH
    QComboBox *ComboEdit9;  // OWB SEARCH TIME
    QComboBox *ComboEdit10; // OWD-FORMAT
    QComboBox *ComboEdit11; // DS2408 INV
    QComboBox *ComboEdit12; // OWD-ID
    QComboBox *ComboEdit13; // DEBUG
    QComboBox *ComboEdit17; // AUTO-VASKOR 1+2
    QComboBox *ComboEdit27; // AUTO-VASKOR 3
    QLineEdit *Edit17;      // KAL ALARM, edited only through the special-setting dialog
};
