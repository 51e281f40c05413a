#pragma once

#include "workbench/secondary_window.h"

// Editor of the three-part special setting.
class TForm9 : public SecondaryWindow
{
public:
    TForm9()
        : SecondaryWindow("Form9", "SPECIAL SETTING", QSize(420, 200))
    {}
};
