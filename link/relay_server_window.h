#pragma once

#include "workbench/secondary_window.h"

// Local relay server on port 4999.
class TForm18 : public SecondaryWindow
{
public:
    TForm18()
        : SecondaryWindow("Form18", "TCP SERVER", QSize(420, 320))
    {}

    // Copies a reply line to every relay client (none until the relay server exists).
    void IdTCPServer1Mysenden(const QString &line) {}
};
