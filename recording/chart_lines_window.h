#pragma once

#include "workbench/secondary_window.h"

// Settings of chart lines 5 to 20.
class TForm17 : public SecondaryWindow
{
public:
    TForm17()
        : SecondaryWindow("Form17", "CHART LINES", QSize(800, 600))
    {}
};
