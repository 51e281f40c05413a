#pragma once

#include <QString>
#include <array>

#include "simulated_area.h"

// The simulated controller's device list, device values and device commands, kept so that changes show up on
// reload (registering ROM ids, names and articles and saving the list is SimulatedDeviceRegistration's). Thirty
// positions; a free position has the ROM id "FFFFFFFFFFFFFFFF" and article 0.
class SimulatedDevices : public SimulatedArea
{
public:
    struct Device
    {
        QString RomId;
        QString Article; // as the device reports it, "DS1820" or "11340"
        QString Name;
        // Main value and channels 1 to 8.
        std::array<QString, 9> Values{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
        int StateValue = 0; // the value that holds the channel bit mask of a switch, 0 for none
        int Errors = 0;     // bus errors since the last start

        bool Registered() const { return RomId != FreeRomId; }
    };

    static constexpr int Positions = 30;
    static inline const QString FreeRomId = QStringLiteral("FFFFFFFFFFFFFFFF");

    // A temperature sensor, an eight-fold switch, a four-fold shutter with status, a dimmer and an analog output
    // at positions 1 to 5.
    SimulatedDevices();

    std::optional<QStringList> Answer(const QString &command) override;

    // Position p is element p - 1.
    std::array<Device, Positions> List;
    bool Saved = true; // the list equals its permanent copy

private:
    QStringList ListLines() const;
    QStringList ErrorListLines() const;
    QStringList ValueLines(int position) const;
    std::optional<QStringList> DeviceCommand(const QStringList &fields);
    std::optional<QStringList> OutputCommand(const QStringList &fields);
    Device *DeviceAt(const QString &position);
};
