#pragma once

#include <QStringList>
#include <optional>

// One area of the simulated controller's behaviour (system, settings, devices).
class SimulatedArea
{
public:
    virtual ~SimulatedArea() = default;
    // The reply lines to a command of this area; nullopt when the command is not this area's.
    virtual std::optional<QStringList> Answer(const QString &command) = 0;
};
