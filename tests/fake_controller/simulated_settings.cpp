#include "simulated_settings.h"

std::optional<QStringList> SimulatedSettings::Answer(const QString &command)
{
    Q_UNUSED(command);
    return std::nullopt;
}
