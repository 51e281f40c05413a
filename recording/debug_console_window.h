#pragma once

#include "workbench/secondary_window.h"

// Debug console: timed commands, their queue and the command record.
class TForm19 : public SecondaryWindow
{
public:
    TForm19()
        : SecondaryWindow("Form19", "DEBUG INTERN", QSize(900, 640))
    {}

    // Keeps the console settings in the user settings; runs at every close request of the main window.
    void MyClose() {}
};
