#pragma once

#include "workbench/page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// 1-WIRE/OWD/OWD STANDARD: information, data and control of the selected device.
class OwdStandardPage : public Page
{
public:
    explicit OwdStandardPage(QWidget *parent = nullptr);

    QGroupBox *OwdInfoGroup;
    QGroupBox *OwdDataGroup;
    QLabel *Text91;  // hint "NO DEVICE SELECTED"
    QLabel *Text132; // hint "PLEASE SELECT A DEVICE"

    // OWD INFO
    QLabel *Text65;         // OWD MOVE FROM
    QComboBox *ComboEdit14; // OWD MOVE TO
    QPushButton *Button26;  // "MOVE"
    QLabel *Text68;         // hint or error of MOVE
    QLineEdit *Edit16;      // ROM id of the selected device
    QPushButton *Button55;  // its "SET"
    QLineEdit *Edit15;      // name of the selected device
    QPushButton *Button53;  // its "SET"
    QPushButton *Button25;  // "DELETE SELECTED OWD IN CONTROLLER"

    // OWD DATA AND CONTROL: value labels and value texts of the main value / channel 1 and channels 2 to 8
    QLabel *Text103;
    QLabel *Text104;
    QLabel *Text105;
    QLabel *Text106;
    QLabel *Text107;
    QLabel *Text108;
    QLabel *Text109;
    QLabel *Text110;
    QLabel *Text111;
    QLabel *Text112;
    QLabel *Text113;
    QLabel *Text114;
    QLabel *Text115;
    QLabel *Text116;
    QLabel *Text117;
    QLabel *Text118;

private:
    void BuildInfoGroup();
    void BuildDataGroup();
};
