#pragma once

#include "simulated_area.h"

// The simulated controller's identity, firmware, clock, location, alarms, inputs and outputs, bus run state.
class SimulatedSystem : public SimulatedArea
{
public:
    std::optional<QStringList> Answer(const QString &command) override;
};
