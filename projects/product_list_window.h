#pragma once

#include "workbench/secondary_window.h"

// Product list: choosing an article for a device.
class TForm2 : public SecondaryWindow
{
public:
    TForm2()
        : SecondaryWindow("Form2", "PRODUCT LIST", QSize(640, 480))
    {}
};
