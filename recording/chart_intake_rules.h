#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <bitset>
#include <optional>

// How reply lines feed the chart lines: which devices a line names for the automatic assignment, which chart
// lines take a text value, and what a MODBUS data line holds. Plain functions, so the receive path's hot loop
// stays cheap and tests call them directly.

namespace ChartIntake {

constexpr qint32 NoValue = -999999;
constexpr int Devices = 30;       // device numbers 1 to 30
constexpr int ClaimChannels = 6;  // main value (0) and channels 1 to 5 take part in the automatic assignment
constexpr int Sensors = 16;       // sensors 1 to 16

// The device channels and sensors a line names: "OWD" n "_" m "|" or "OWD" n "|" (channel 0), and "_SEN" k "|".
// A row of an empty position (ROM id FFFFFFFFFFFFFFFF) names nothing: it must not claim a chart line.
struct Claims
{
    std::bitset<(Devices + 1) * ClaimChannels> DeviceChannels; // bit n * ClaimChannels + m
    std::bitset<Sensors + 1> SensorNumbers;                     // bit k

    bool Device(int n, int m) const { return DeviceChannels[size_t(n * ClaimChannels + m)]; }
    bool Sensor(int k) const { return SensorNumbers[size_t(k)]; }
    bool None() const { return DeviceChannels.none() && SensorNumbers.none(); }
};
Claims ScanClaims(QStringView line);

// The first 13 characters of a text line with everything up to its first "_" removed: _OWD3_2|-1234 gives
// OWD3_2|-1234.
QStringView TextKey(QStringView line);
// Whether a chart line showing source src and channel chan takes the value of a line with this key.
bool TakesTextValue(QStringView key, QStringView src, QStringView chan);
// The value after the line's first "|", up to the next "|" and at most 11 characters; only a whole number that
// fits 32 bits counts.
std::optional<qint32> TextValue(QStringView line);

// What a MODBUS data line ("OWD" n "|MODBUS-DATA:" b1 "," b2 "," ... ) holds, read as the chart reads it.
struct ModbusData
{
    QString Device;                    // "OWD3": the text before the first "|"
    qint32 Register0 = 0;              // unsigned 16 bits: the main value and channel "_1"
    std::array<qint32, 5> Channels{};  // channels "_2" to "_6", signed 32 bits
    qint32 Status = 0;
    qint32 ErrorCounter = 0;
    qint32 Article = 0;

    // The value a chart line with this channel text shows.
    qint32 ValueFor(QStringView chan) const;
};
ModbusData DecodeModbusData(QStringView line);

// A whole number of at most 11 characters that fits 32 bits: optional sign and digits only.
std::optional<qint32> WholeNumber(QStringView text);

} // namespace ChartIntake
