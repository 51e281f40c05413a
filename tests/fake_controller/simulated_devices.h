#pragma once

#include "simulated_area.h"

// The simulated controller's the device list, device values and the device commands, kept so that changes show up on
// reload.
class SimulatedDevices : public SimulatedArea
{
public:
    std::optional<QStringList> Answer(const QString &command) override;
};
