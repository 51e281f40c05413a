#pragma once

#include <array>

#include "workbench/page.h"

class Circle;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The controls of one channel of the data-and-control panel.
struct PanelChannel
{
    QLabel *Label;      // "CH.k:"
    Circle *Indicator;  // lit while the channel is on
    QPushButton *On;    // "ON", "T" or "UP"
    QPushButton *Off;   // "OFF" or "DOWN"
    QPushButton *Stop;  // shown for outputs with STOP and shutters
    QLabel *ValueLabel; // "VALUE k"
    QLabel *ValueText;  // the channel's value as the device reports it
    QLabel *Status;     // shutter status of channels 1 to 4; nullptr for channels 5 to 8
};

// 1-WIRE/OWD/OWD STANDARD: information, data and control of the selected device.
class OwdStandardPage : public Page
{
public:
    explicit OwdStandardPage(QWidget *parent = nullptr);

    QGroupBox *OwdInfoGroup;
    QGroupBox *GroupBox10; // OWD DATA AND CONTROL
    QLabel *Text91;        // hint "NO DEVICE SELECTED"
    QLabel *Text132;       // hint "PLEASE SELECT A DEVICE"

    // OWD INFO
    QLabel *Text72;         // OWD NO
    QLabel *Text65;         // OWD MOVE FROM
    QComboBox *ComboEdit14; // OWD MOVE TO
    QPushButton *Button26;  // "MOVE"
    QLabel *Text68;         // hint or error of MOVE
    QLineEdit *Edit16;      // ROM id of the selected device
    QPushButton *Button55;  // its "SET"
    QLineEdit *Edit15;      // name of the selected device
    QPushButton *Button53;  // its "SET"
    QPushButton *Button27;  // "SELECT ARTNO:" opens the product list
    QLabel *Text70;         // article number
    QLabel *Text69;         // product text of the article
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

    // Channel labels, indicators, ON, OFF and STOP buttons and the shutter status texts of channels 1 to 4
    QLabel *Text154;
    QLabel *Text155;
    QLabel *Text157;
    QLabel *Text158;
    QLabel *Text159;
    QLabel *Text160;
    QLabel *Text161;
    QLabel *Text162;
    Circle *Circle31;
    Circle *Circle32;
    Circle *Circle34;
    Circle *Circle35;
    Circle *Circle36;
    Circle *Circle37;
    Circle *Circle38;
    Circle *Circle39;
    QPushButton *Button57;
    QPushButton *Button58;
    QPushButton *Button59;
    QPushButton *Button60;
    QPushButton *Button61;
    QPushButton *Button62;
    QPushButton *Button66;
    QPushButton *Button67;
    QPushButton *Button68;
    QPushButton *Button69;
    QPushButton *Button70;
    QPushButton *Button71;
    QPushButton *Button72;
    QPushButton *Button73;
    QPushButton *Button74;
    QPushButton *Button75;
    QPushButton *Button76;
    QPushButton *Button77;
    QPushButton *Button78;
    QPushButton *Button79;
    QPushButton *Button80;
    QPushButton *Button81;
    QPushButton *Button82;
    QPushButton *Button83;
    QLabel *Text146;
    QLabel *Text147;
    QLabel *Text148;
    QLabel *Text149;

    // The device's analog outputs: sliders, their current values and "SET"
    QSlider *TrackBar2;
    QLabel *Text129;
    QPushButton *Button23;
    QSlider *TrackBar3;
    QLabel *Text131;
    QPushButton *Button24;

    // Channel k is element k - 1.
    std::array<PanelChannel, 8> Channels() const;

private:
    void BuildInfoGroup();
    void BuildDataGroup();
    void BuildChannels();
    void BuildSliders();
};
