#pragma once

#include "workbench/page.h"

class QLabel;
class QGroupBox;

// 1-WIRE/OWD/OWD STANDARD: information, data and control of the selected device.
class OwdStandardPage : public Page
{
public:
    explicit OwdStandardPage(QWidget *parent = nullptr);

    QGroupBox *OwdInfoGroup;
    QGroupBox *OwdDataGroup;
    QLabel *Text91;  // hint "NO DEVICE SELECTED"
    QLabel *Text132; // hint "PLEASE SELECT A DEVICE"
};
