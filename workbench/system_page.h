#pragma once

#include "workbench/page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Rectangle;

// CONTROLLER/SYSTEM: location, description and alarm of the controller.
class SystemPage : public Page
{
public:
    explicit SystemPage(QWidget *parent = nullptr);

    QGroupBox *LocationGroup;
    QGroupBox *DescriptionGroup;
    QGroupBox *AlarmGroup;
    Rectangle *Rectangle58; // alarm limits written but not saved permanently

    // LOCATION, as the controller reports it
    QLabel *Text318; // latitude
    QLabel *Text320; // longitude
    QLabel *Text322; // height
    // and the values to set
    QLineEdit *Edit32;      // latitude
    QPushButton *Button113; // its "SET"
    QLineEdit *Edit33;      // longitude
    QPushButton *Button114; // its "SET"
    QLineEdit *Edit34;      // height
    QPushButton *Button115; // its "SET"

    // DESCRIPTION, as the controller reports it, and the texts to set
    QLabel *Text348;        // short text
    QLabel *Text346;        // long text
    QLineEdit *Edit36;      // short text
    QPushButton *Button117; // its "SET"
    QLineEdit *Edit35;      // long text
    QPushButton *Button116; // its "SET"

    // ALARM: each limit has its SET; SAVE PERMANENT makes them permanent
    QComboBox *ComboEdit32; // system alarm switch
    QPushButton *Button123; // its "SET"
    QLabel *Text354;        // alarm status bits
    QCheckBox *CheckBox11;  // "POWER 5V FAULT"
    QCheckBox *CheckBox12;  // "TEMP MIN"
    QCheckBox *CheckBox13;  // "TEMP MAX"
    QCheckBox *CheckBox14;  // "HUMIDITY MAX"
    QCheckBox *CheckBox15;  // "DEWPOINT MAX"
    QComboBox *ComboEdit28; // temperature min
    QComboBox *ComboEdit29; // temperature max
    QComboBox *ComboEdit30; // humidity max
    QComboBox *ComboEdit31; // dewpoint max (difference)
    QPushButton *Button119; // SET temperature min
    QPushButton *Button120; // SET temperature max
    QPushButton *Button121; // SET humidity max
    QPushButton *Button122; // SET dewpoint max
    QPushButton *Button124; // "SAVE PERMANENT"

private:
    void BuildLocationGroup();
    void BuildDescriptionGroup();
    void BuildAlarmGroup();
};
