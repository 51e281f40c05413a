#pragma once

#include "workbench/secondary_window.h"

// Support mail form.
class TForm8 : public SecondaryWindow
{
public:
    TForm8()
        : SecondaryWindow("Form8", "SUPPORT MAIL", QSize(640, 480))
    {}
};
