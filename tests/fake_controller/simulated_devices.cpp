#include "simulated_devices.h"

std::optional<QStringList> SimulatedDevices::Answer(const QString &command)
{
    Q_UNUSED(command);
    return std::nullopt;
}
