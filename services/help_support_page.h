#pragma once

#include "workbench/page.h"

class QGroupBox;
class Rectangle;

// HELP/SUPPORT: the help viewer's area and the support functions.
class HelpSupportPage : public Page
{
public:
    explicit HelpSupportPage(QWidget *parent = nullptr);

    QGroupBox *SupportGroup;
    Rectangle *Rectangle18;
};
