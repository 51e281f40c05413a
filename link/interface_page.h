#pragma once

#include <QPixmap>

#include "workbench/page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// CONTROLLER/INTERFACE: the choice of the link to the controller and what the controller told about itself.
class InterfacePage : public Page
{
public:
    explicit InterfacePage(QWidget *parent = nullptr);

    // COMMUNICATION TO CONTROLLER
    QGroupBox *GroupBox3;
    QLabel *Text25;             // "TYPE:"
    QLabel *Text27;             // "IP-ADRESS:"
    QLabel *Text29;             // "PORT:"
    QLabel *Text33;             // "PROTOKOLL:"
    QComboBox *ComboBox1;       // interface: "ETHERNET" or a serial port
    QPushButton *Button12;      // "REFRESH"; Tag 1 keeps the list closed once
    QLineEdit *Edit1;           // controller IP address
    QSpinBox *NumberBox1;       // controller port
    QPushButton *Button13;      // "DEFAULT"
    QLabel *Text31;             // sub-net, shown only
    QRadioButton *RadioButton1; // "TCP"
    QRadioButton *RadioButton2; // "UDP"
    QPushButton *Button11;      // "NETWORK SETTING CONTROLLER-INTERFACE"

    // CONTROLLER INFORMATION, as the controller reports it; each value beside its caption
    QGroupBox *InformationGroup;
    QLabel *Text16;
    QLabel *Text18;
    QLabel *Text20;
    QLabel *Text23;
    QLabel *Text343;
    QLabel *Text24;
    QLabel *Text17;        // article number
    QLabel *Text19;        // serial number
    QLabel *Text21;        // firmware version
    QLabel *Text101;       // "FIRMWARE-DOWNLOAD", or the note of a newer firmware: leads to the firmware group
    QLabel *Text22;        // hardware version
    QLabel *Text344;       // MCU version
    QSpinBox *SpinBox1;    // controller number, 1 to 240; 0 ("-") until the controller reports it
    QPushButton *Button9;  // its "SET"
    QPushButton *Button10; // "LOAD INFORMATION FROM CONTROLLER"

    // Under the groups: the controller picture (the local banner, or the online picture) and which one it shows.
    QLabel *Image3;
    QLabel *Label1; // "OFFLINEVERSION" or "ONLINEVERSION"
    // Shows the picture in Image3, as large as its place allows without changing its proportions.
    void ShowControllerPicture(const QPixmap &picture);
    QPixmap ControllerPicture; // as loaded, before fitting

private:
    void FitControllerPicture();
};
