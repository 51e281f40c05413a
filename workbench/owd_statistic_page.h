#pragma once

#include "workbench/page.h"

class QGroupBox;

// 1-WIRE/OWD STATISTIC: the device list with its error counters.
class OwdStatisticPage : public Page
{
public:
    explicit OwdStatisticPage(QWidget *parent = nullptr);

    QGroupBox *OwdGroup;
    QGroupBox *OwdErrorGroup;
};
