#pragma once

#include "workbench/secondary_window.h"

// Terms and read-me viewer.
class TForm5 : public SecondaryWindow
{
public:
    TForm5()
        : SecondaryWindow("Form5", "TERMS", QSize(640, 480))
    {}

    // A read-me text waiting to be shown once (and then deleted) at the next showing; empty for the terms.
    QString ReadMeFileName;
};
