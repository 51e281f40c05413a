/*
 * Keeps the device list that commands read and change; position n is at index n - 1. Answer
 * handles commands for the whole list and hands those for one device to DeviceCommand, which hands
 * outputs to OutputCommand. Three results must be kept apart: nullopt leaves the command to
 * another area, an empty list claims it without a reply, and Refused claims it with an error line.
 * Deleting and moving devices update Saved, while output values leave it alone.
 */
#include "simulated_devices.h"

namespace {

SimulatedDevices::Device Free()
{
    return {SimulatedDevices::FreeRomId, QStringLiteral("0"), QString(), {}, 0, 0};
}

// The fallback of -1 lies below every range tested in this code, so a missing or non-numeric field
// fails the same check as a number that is too small.
int Number(const QString &text, int fallback = -1)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

const QStringList Refused{QStringLiteral("_ERR|3")};

} // namespace

SimulatedDevices::SimulatedDevices()
{
    // All positions start free, then the first five get a device. SimulatedChartValues moves
    // values of positions 1, 4 and 5 by index, so their order matters there.
    List.fill(Free());
    List[0] = {QStringLiteral("28FF4A1B0316045C"),
               QStringLiteral("DS1820"),
               QStringLiteral("Hall temperature"),
               {"2150", "0", "0", "0", "0", "0", "0", "0", "0"},
               0,
               2};
    List[1] = {QStringLiteral("3A00000012345601"),
               QStringLiteral("11340"),
               QStringLiteral("Living room lights"),
               {"0", "5", "0", "0", "0", "0", "0", "0", "0"},
               1,
               0};
    // Index 3 holds the bits that the sht command changes, two per channel: 6 is binary 01 10, so
    // the lowest channel has state 2 and the next one state 1.
    List[2] = {QStringLiteral("3A00000012345602"),
               QStringLiteral("11361"),
               QStringLiteral("Shutters south"),
               {"0", "0", "0", "6", "0", "0", "0", "0", "0"},
               0,
               5};
    List[3] = {QStringLiteral("3A00000012345603"),
               QStringLiteral("11410"),
               QStringLiteral("Dimmer kitchen"),
               {"0", "100", "40", "0", "0", "0", "0", "0", "0"},
               0,
               0};
    List[4] = {QStringLiteral("3A00000012345604"),
               QStringLiteral("11400"),
               QStringLiteral("Heating valve"),
               {"0", "250", "0", "0", "0", "0", "0", "0", "0"},
               0,
               1};
}

std::optional<QStringList> SimulatedDevices::Answer(const QString &command)
{
    if (command == u"get,owb,listall1")
        return ListLines();
    if (command == u"get,owb,listerr,1")
        return ErrorListLines();
    if (command == u"get,owb,count") {
        const auto count = std::count_if(List.begin(), List.end(), [](const Device &d) { return d.Registered(); });
        return QStringList{QStringLiteral("_COUNT|%1").arg(count)};
    }
    if (command == u"set,owb,delall" || command == u"set,owb,delmem") {
        List.fill(Free());
        // Both commands empty the list; after delmem the empty list counts as saved, after delall
        // it does not.
        Saved = command == u"set,owb,delmem";
        return QStringList{command.endsWith(u"delall") ? QStringLiteral("_DELALL|0") : QStringLiteral("_DELMEM|0")};
    }
    const QStringList fields = command.split(u',');
    // Four fields are required so that the code below, DeviceCommand included, can read fields 0
    // to 3 without further checks.
    if (fields.size() < 4 || (fields[0] != u"set" && fields[0] != u"get"))
        return std::nullopt;
    if (command.startsWith(u"set,owb,delno,")) {
        const int position = Number(fields[3]);
        if (position < 1 || position > Positions)
            return Refused;
        // The position becomes free and the later devices keep theirs.
        List[size_t(position - 1)] = Free();
        Saved = false;
        return QStringList{QStringLiteral("_DELNO|%1").arg(position)};
    }
    if (command.startsWith(u"set,owb,move,") && fields.size() == 5) {
        const int from = Number(fields[3]);
        const int to = Number(fields[4]);
        if (from < 1 || from > Positions || to < 1 || to > Positions)
            return Refused;
        // The two positions are exchanged, so a device already at the target is not lost: moving 2
        // to 5 brings the one from 5 to 2.
        std::swap(List[size_t(from - 1)], List[size_t(to - 1)]);
        Saved = false;
        return QStringList{QStringLiteral("_MOVE|%1|%2").arg(from).arg(to)};
    }
    if (fields[1] == u"owd")
        return DeviceCommand(fields);
    return std::nullopt;
}

QStringList SimulatedDevices::ListLines() const
{
    QStringList lines;
    for (int position = 1; position <= Positions; ++position) {
        const Device &device = List[size_t(position - 1)];
        // The three texts go in with one arg call, so a "%1" within a name is not taken for a
        // place marker.
        lines << QStringLiteral("LST|_OWD%1|%2|0|%3|%4").arg(position).arg(device.RomId, device.Article, device.Name);
    }
    return lines;
}

QStringList SimulatedDevices::ErrorListLines() const
{
    QStringList lines;
    int sum = 0;
    for (int position = 1; position <= Positions; ++position) {
        const Device &device = List[size_t(position - 1)];
        lines << QStringLiteral("LSTE1|_OWD%1|%2|%3")
                     .arg(position)
                     .arg(device.RomId)
                     .arg(device.Errors, 5, 10, QLatin1Char('0'));
        sum += device.Errors;
    }
    // The day figure is half the sum, rounded down: a sum of 9 gives 00009 and 00004.
    lines << QStringLiteral("LSTE1|_OWD_E_SUM|%1|_OWD_E_DAY|%2")
                 .arg(sum, 5, 10, QLatin1Char('0'))
                 .arg(sum / 2, 5, 10, QLatin1Char('0'));
    return lines;
}

QStringList SimulatedDevices::ValueLines(int position) const
{
    const Device &device = List[size_t(position - 1)];
    // The main value is listed even when it is 0, channels only when their text is not "0".
    // Position 4 starts with "_OWD4|0", "_OWD4_1|100" and "_OWD4_2|40". The position must be
    // valid, as it is not checked here.
    QStringList lines{QStringLiteral("_OWD%1|%2").arg(position).arg(device.Values[0])};
    for (int channel = 1; channel <= 8; ++channel) {
        if (device.Values[size_t(channel)] != u"0")
            lines << QStringLiteral("_OWD%1_%2|%3").arg(position).arg(channel).arg(device.Values[size_t(channel)]);
    }
    return lines;
}

// The pointer leads into List, so writing through it changes the stored device. Callers must
// handle nullptr for a bad position.
SimulatedDevices::Device *SimulatedDevices::DeviceAt(const QString &position)
{
    const int number = Number(position);
    return number >= 1 && number <= Positions ? &List[size_t(number - 1)] : nullptr;
}

// The data of one device; the outputs are commands of their own, and registering a device is
// SimulatedDeviceRegistration's.
std::optional<QStringList> SimulatedDevices::DeviceCommand(const QStringList &fields)
{
    if (fields[0] == u"get" && fields[2] == u"data") {
        const Device *device = DeviceAt(fields[3]);
        // A free or invalid position gets silence here, whereas an output command to it is
        // refused. The test also keeps ValueLines from getting a bad position.
        return device && device->Registered() ? ValueLines(Number(fields[3])) : QStringList();
    }
    if (fields[0] != u"set" || fields.size() < 5)
        return std::nullopt;
    return OutputCommand(fields);
}

// Outputs answer with the value line that changed, as the device reports it on the next poll.
std::optional<QStringList> SimulatedDevices::OutputCommand(const QStringList &fields)
{
    const QString &parameter = fields[2];
    Device *device = DeviceAt(fields[3]);
    const int position = Number(fields[3]);
    // Stores the value and reports it from the same text. The device may still be null at this
    // point, so this may be called only after the check for a registered device below.
    const auto changed = [position, device](int index, const QString &value) {
        device->Values[size_t(index)] = value;
        return QStringList{QStringLiteral("_OWD%1_%2|%3").arg(position).arg(index).arg(value)};
    };
    const bool known = parameter == u"out" || parameter == u"sht" || parameter == u"dim" || parameter == u"outa" ||
                       parameter == u"outama" || parameter == u"outpwm";
    // Tested before the device, so that a command of another area is passed on and not refused for
    // its position.
    if (!known)
        return std::nullopt;
    if (!device || !device->Registered())
        return Refused;

    if (parameter == u"out") {
        const int channel = Number(fields.value(4));
        // value() gives an empty text for a missing field, which becomes -1, so both fields can be
        // read before the field count is checked.
        const int state = Number(fields.value(5));
        // StateValue is the index in Values of the switching mask; a device with 0 there has no
        // mask to switch. Channels count from 0.
        if (fields.size() != 6 || device->StateValue == 0 || channel < 0 || channel > 7 || state < 0 || state > 1)
            return Refused;
        // From mask 5 (binary 101), switching channel 1 on gives 7 and switching channel 0 off
        // gives 4.
        int mask = Number(device->Values[size_t(device->StateValue)], 0);
        mask = state == 1 ? mask | (1 << channel) : mask & ~(1 << channel);
        return changed(device->StateValue, QString::number(mask));
    }
    if (parameter == u"sht") {
        // Two bits per channel: each channel the command names takes its new state.
        const int command = Number(fields[4]);
        if (fields.size() != 5 || command < 1 || command > 255)
            return Refused;
        int status = Number(device->Values[3], 0);
        // A pair of zero bits leaves its channel as it was. Status 6 with command 8 (binary 10 00)
        // gives 10: the second channel goes from 1 to 2, the lowest keeps 2.
        for (int shift = 0; shift < 8; shift += 2) {
            if ((command >> shift) & 3)
                status = (status & ~(3 << shift)) | (command & (3 << shift));
        }
        return changed(3, QString::number(status));
    }
    if (parameter == u"dim") {
        const int output = Number(fields[4]);
        if (fields.size() != 6 || output < 1 || output > 2 || Number(fields[5]) < 0)
            return Refused;
        // The text is stored as sent; only negative or non-numeric values are refused, and there
        // is no upper limit.
        return changed(output, fields[5]);
    }
    // The analog output commands set the device's one output.
    if (fields.size() != 5 || Number(fields[4]) < 0)
        return Refused;
    // The value goes to index 1 for all three commands: 300 at position 5 is answered with
    // "_OWD5_1|300".
    return changed(1, fields[4]);
}
