#include "link/modbus_frame.h"

#include <array>

namespace {

constexpr quint8 RegisterCount = 17;
constexpr int MaxDataBytes = 35;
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
    // Each poll starts a fresh window: a response that ended in an earlier poll must not be completed by this one.
    Window window = FreshWindow();
    int position = 0;
    bool found = false;
    for (const char c : bytes) {
        const auto b = quint8(c);
        window[position] = b;
        const bool headerEnds = position >= 6 && b == expectedUnit && window[position - 1] > 0 &&
                                window[position - 2] == 0 && window[position - 3] == 0 && window[position - 4] == 0 &&
                                window[position - 5] == 0 && window[position - 6] == 0;
        if (headerEnds) {
            found = true;
            window[0] = b;
            position = 0;
        }
        position = position == WindowLast ? 0 : position + 1;
    }
    if (!found)
        return {};
    const int count = window[2];
    if (position != count + 3 || count > MaxDataBytes)
        return {ModbusResponse::Invalid, window[0], {}};
    return {ModbusResponse::Valid, window[0], WindowBytes(window, 3, count)};
}

ModbusResponse CheckModbusSerial(const QByteArray &chunk, quint8 expectedUnit)
{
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
