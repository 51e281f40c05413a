#pragma once

#include "workbench/secondary_window.h"

// Hidden auxiliary window for the window and process routines of the side tools.
class TForm4 : public SecondaryWindow
{
public:
    TForm4()
        : SecondaryWindow("Form4", "AUX", QSize(200, 100))
    {}
};
