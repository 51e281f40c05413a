#include "simulated_system.h"

std::optional<QStringList> SimulatedSystem::Answer(const QString &command)
{
    Q_UNUSED(command);
    return std::nullopt;
}
