#pragma once

#include "workbench/page.h"

class QLabel;
class QGroupBox;

// HOME: contact texts, version text and links.
class HomePage : public Page
{
public:
    explicit HomePage(QWidget *parent = nullptr);

    QGroupBox *ContactGroup;
    QLabel *Text14; // "VELANTOR VERSION: " and the version text
};
