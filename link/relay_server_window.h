#pragma once

#include "workbench/secondary_window.h"

// Local relay server on port 4999.
class TForm18 : public SecondaryWindow
{
public:
    TForm18()
        : SecondaryWindow("Form18", "TCP SERVER", QSize(420, 320))
    {}

    // True when a relay server answers on this computer.
    bool VerbindungUeberVelantorMoeglich();
    // Start and stop the relay server; starting a running server and stopping a stopped one change nothing.
    void Button1Click();
    void Button2Click();

    // 1 after an activation failed: no further activation until the connect button is pressed again.
    quint8 RelayStartFailed = 0;
    // The relay's port; tests move it off the fixed one so they do not meet a running relay.
    quint16 RelayPort = 4999;
    // Copies a reply line to every relay client (none until the relay server exists).
    void IdTCPServer1Mysenden(const QString &line) {}
};
