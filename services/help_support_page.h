#pragma once

#include "workbench/page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class Rectangle;

// HELP/SUPPORT: the help viewer's area and the support functions.
class HelpSupportPage : public Page
{
public:
    explicit HelpSupportPage(QWidget *parent = nullptr);

    QGroupBox *SupportGroup;
    QPushButton *Button45; // "SUPPORT E-MAIL ..."; Tag 1 asks the load-all sequence for the support mail
    QPushButton *Button89; // "HOW TO & SUPPORT VIDEOS"
    QPushButton *Button44; // "START REMOTE": the remote-support program
    Rectangle *Rectangle18;
    QLabel *Label4; // what the documentation viewer over it shows
};
