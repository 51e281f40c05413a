#pragma once

#include "workbench/secondary_window.h"

// HTTP test window.
class TForm21 : public SecondaryWindow
{
public:
    TForm21()
        : SecondaryWindow("Form21", "HTTP JSON", QSize(640, 480))
    {}
};
