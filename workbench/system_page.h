#pragma once

#include "workbench/page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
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
    // DESCRIPTION
    QLabel *Text348; // short text
    QLabel *Text346; // long text
    // ALARM
    QComboBox *ComboEdit32; // system alarm switch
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

private:
    void BuildLocationGroup();
    void BuildDescriptionGroup();
    void BuildAlarmGroup();
};
