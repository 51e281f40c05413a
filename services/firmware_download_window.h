#pragma once

#include "workbench/secondary_window.h"

// Firmware download over FTP.
class TForm10 : public SecondaryWindow
{
public:
    TForm10()
        : SecondaryWindow("Form10", "FIRMWARE DOWNLOAD", QSize(640, 480))
    {}
};
