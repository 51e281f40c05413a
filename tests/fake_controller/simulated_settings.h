#pragma once

#include "simulated_area.h"

// The simulated controller's bus settings and sensor-finder settings, kept so that a write reads back.
class SimulatedSettings : public SimulatedArea
{
public:
    std::optional<QStringList> Answer(const QString &command) override;
};
