#pragma once

#include <QString>

#include "simulated_area.h"

class SimulatedDevices;

// Registering devices in the simulated controller's list: a device's ROM id, name and article number, and saving
// the list permanently. Each is acknowledged with the controller's reply line ("_SETOWDID|", "_NAME|OWD_",
// "_ART|OWD_", "_SAVE|0"); one acknowledgement can be withheld, as when its reply line gets lost.
class SimulatedDeviceRegistration : public SimulatedArea
{
public:
    explicit SimulatedDeviceRegistration(SimulatedDevices &devices);

    std::optional<QStringList> Answer(const QString &command) override;

    // Commands beginning with this text are carried out but not acknowledged ("set,owd,id,2," for the id of device
    // 2); empty withholds nothing.
    QString Withheld;
    // How often the list was saved permanently.
    int Saves = 0;

private:
    SimulatedDevices &Devices;
};
