#pragma once

#include "workbench/page.h"

class QGroupBox;
class QPushButton;
class QLabel;
class Rectangle;

// HELP/SUPPORT: the help viewer's area and the support functions.
class HelpSupportPage : public Page
{
public:
    explicit HelpSupportPage(QWidget *parent = nullptr);

    QGroupBox *SupportGroup;
    QPushButton *Button89; // "HOW TO & SUPPORT VIDEOS"
    QPushButton *Button44; // "START REMOTE": the remote-support program
    Rectangle *Rectangle18;
    QLabel *Label4; // what the documentation viewer over it shows
};
