#pragma once

#include "workbench/secondary_window.h"

// Program self-update over FTP.
class TForm15 : public SecondaryWindow
{
public:
    TForm15()
        : SecondaryWindow("Form15", "SOFTWARE UPDATE", QSize(640, 480))
    {}
};
