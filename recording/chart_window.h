#pragma once

#include "workbench/secondary_window.h"

// Chart window: live chart lines fed from reply lines and MODBUS polling.
class TForm16 : public SecondaryWindow
{
public:
    TForm16()
        : SecondaryWindow("Form16", "CHART", QSize(1024, 700))
    {}

    // Keeps the chart settings in the user settings; runs at every close request of the main window.
    void MyClose() {}
};
