/*
 * Carries out the commands that write one field of a device, and the one that saves the list. A
 * written field clears Saved in the shared device list, and saving sets it again. Withholding
 * comes last, so it affects the reply and not the change.
 */
#include "simulated_device_registration.h"

#include "simulated_devices.h"

namespace {

std::optional<QStringList> Registered(const QString &command, const QStringList &fields, SimulatedDevices &devices)
{
    if (fields.size() < 5 || fields[0] != u"set" || fields[1] != u"owd")
        return std::nullopt;
    const QString &parameter = fields[2];
    if (parameter != u"id" && parameter != u"name" && parameter != u"art")
        return std::nullopt;
    bool isNumber = false;
    const int position = fields[3].toInt(&isNumber);
    // A name may hold commas: the value is the rest of the line.
    const QString value = command.section(u',', 4);
    // From here on the command belongs to this area, so a bad value gets an error line, while
    // nullopt passes it on to the next area.
    const QStringList refused{QStringLiteral("_ERR|3")};
    if (!isNumber || position < 1 || position > SimulatedDevices::Positions)
        return refused;
    if (parameter == u"id" && value.size() != 16)
        return refused;
    SimulatedDevices::Device &device = devices.List[size_t(position - 1)];
    devices.Saved = false;
    if (parameter == u"id") {
        device.RomId = value;
        return QStringList{QStringLiteral("_SETOWDID|%1|%2").arg(position).arg(value)};
    }
    if (parameter == u"name") {
        device.Name = value;
        return QStringList{QStringLiteral("_NAME|OWD_%1|%2").arg(position).arg(value)};
    }
    device.Article = value;
    return QStringList{QStringLiteral("_ART|OWD_%1|%2").arg(position).arg(value)};
}

} // namespace

SimulatedDeviceRegistration::SimulatedDeviceRegistration(SimulatedDevices &devices)
    : Devices(devices)
{}

std::optional<QStringList> SimulatedDeviceRegistration::Answer(const QString &command)
{
    std::optional<QStringList> reply;
    if (command == u"set,owb,save") {
        Devices.Saved = true;
        ++Saves;
        reply = QStringList{QStringLiteral("_SAVE|0")};
    } else {
        reply = Registered(command, command.split(u','), Devices);
    }
    // Every text starts with an empty one, hence the isEmpty test. The empty list claims the
    // command silently; nullopt would let others answer it.
    if (reply && !Withheld.isEmpty() && command.startsWith(Withheld))
        return QStringList();
    return reply;
}
