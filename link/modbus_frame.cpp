#include "link/modbus_frame.h"

#include <array>

namespace {

constexpr quint8 RegisterCount = 17;
constexpr int MaxDataBytes = 35;
constexpr qsizetype TcpHeaderLength = 7;
constexpr int WindowLast = 100;
// Unwritten window positions hold a value that can be neither a zero header byte nor a missing length.
constexpr quint8 WindowFill = 0x55;

using Window = std::array<quint8, WindowLast + 1>;

Window FreshWindow()
{
    Window window;
    window.fill(WindowFill);
    return window;
}

QByteArray WindowBytes(const Window &window, int from, int count)
{
    return QByteArray(reinterpret_cast<const char *>(window.data()) + from, count);
}

// Only a unit that a request names can answer: 0 is no poll cycle, above the last unit a finished one.
bool Asked(quint8 unit)
{
    return unit >= 1 && unit <= ModbusLastUnit;
}

// The MODBUS/TCP header of an answer to our request ends at unitAt: transaction 0 (every request sends 0),
// protocol 0, a length below 256 that is above 0, and the unit asked.
bool TcpHeaderEndsAt(const QByteArray &bytes, qsizetype unitAt, quint8 unit)
{
    const auto at = [&](qsizetype back) { return quint8(bytes[unitAt - back]); };
    return at(0) == unit && at(1) > 0 && at(2) == 0 && at(3) == 0 && at(4) == 0 && at(5) == 0 && at(6) == 0;
}

} // namespace

QByteArray ModbusReadRequest(quint8 unit)
{
    const int start = unit * 100;
    const char frame[] = {0, 0, 0, 0, 0, 6, char(unit), 3, char(start >> 8), char(start & 0xFF), 0, RegisterCount};
    return QByteArray(frame, sizeof frame);
}

QString ModbusDataLine(quint8 unit, const QByteArray &data)
{
    QString line = QStringLiteral("OWD%1|MODBUS-DATA:").arg(unit);
    for (const char byte : data)
        line += QString::number(quint8(byte)) + u',';
    return line + u'\r';
}

ModbusResponse ScanModbusTcp(const QByteArray &bytes, quint8 expectedUnit)
{
    if (!Asked(expectedUnit))
        return {};
    // Headers are looked for in the bytes as they came: a window that wraps would join bytes that never followed
    // each other and could hand on another unit's number. Data bytes can look like a header, so the answer is the
    // first header followed by exactly its announced byte count; headers without that make the poll invalid.
    bool found = false;
    for (qsizetype unitAt = TcpHeaderLength - 1; unitAt < bytes.size(); ++unitAt) {
        if (!TcpHeaderEndsAt(bytes, unitAt, expectedUnit))
            continue;
        found = true;
        const qsizetype countAt = unitAt + 2;
        if (countAt >= bytes.size())
            continue;
        const int count = quint8(bytes[countAt]);
        if (count <= MaxDataBytes && bytes.size() - countAt - 1 == count)
            return {ModbusResponse::Valid, expectedUnit, bytes.mid(countAt + 1)};
    }
    return found ? ModbusResponse{ModbusResponse::Invalid, expectedUnit, {}} : ModbusResponse{};
}

ModbusResponse CheckModbusSerial(const QByteArray &chunk, quint8 expectedUnit)
{
    if (!Asked(expectedUnit))
        return {};
    // Bytes are kept from position 1 on; from the 100th byte on each one replaces the last position.
    Window window = FreshWindow();
    int position = 0;
    for (const char c : chunk) {
        if (position < WindowLast)
            ++position;
        window[position] = quint8(c);
    }
    const bool header = window[7] == expectedUnit && window[6] > 0 && window[1] == 0 && window[2] == 0 &&
                        window[3] == 0 && window[4] == 0 && window[5] == 0;
    if (!header)
        return {};
    const int count = window[9];
    if (position != count + 9 || count > MaxDataBytes)
        return {ModbusResponse::Invalid, window[7], {}};
    return {ModbusResponse::Valid, window[7], WindowBytes(window, 10, count)};
}
