/*
 * A timer moves a few values in the shared device list, and they leave in two ways: Step pushes
 * them as text lines, and the handler set in the constructor serves them to MODBUS requests. The
 * handler captures this object, which must therefore live as long as requests can arrive.
 */
#include "simulated_chart_values.h"

#include <QTimer>
#include <cmath>

#include "fake_controller.h"

namespace {

// High byte first: 0x00012345 gives 00 01 23 45 in two registers, but only its low half, 23 45, in
// one.
void AppendRegisters(QByteArray &data, quint32 value, int registers)
{
    for (int shift = 16 * registers - 8; shift >= 0; shift -= 8)
        data.append(char((value >> shift) & 0xFF));
}

} // namespace

SimulatedChartValues::SimulatedChartValues(SimulatedDevices &devices, FakeController &fake)
    : Devices(devices)
    , Fake(fake)
    , Timer(new QTimer(this))
{
    Fake.ModbusReply = [this](quint8 unit) {
        const bool known = unit >= 1 && unit <= SimulatedDevices::Positions;
        // A unit outside the list gets a default device, so the index is never out of range.
        const SimulatedDevices::Device device = known ? Devices.List[size_t(unit - 1)] : SimulatedDevices::Device{};
        return FakeController::ModbusResponse(unit, ModbusData(device));
    };
    connect(Timer, &QTimer::timeout, this, &SimulatedChartValues::Step);
}

void SimulatedChartValues::Start(int intervalMs)
{
    Timer->start(intervalMs);
}

// The hall temperature swings slowly, the kitchen dimmer ramps up and down, the valve follows the temperature and
// analog input 1 wanders.
void SimulatedChartValues::Step()
{
    ++StepCount;
    auto &list = Devices.List;
    list[0].Values[0] = QString::number(2150 + int(std::lround(150 * std::sin(StepCount / 10.0))));
    // Rises from 0 to 100 in 20 steps and falls again: ramp 10 and ramp 30 both give 50.
    const int ramp = StepCount % 40;
    list[3].Values[1] = QString::number(5 * (ramp <= 20 ? ramp : 40 - ramp));
    // Moves against the temperature: 2300 gives 100, 2000 gives 400.
    list[4].Values[1] = QString::number(250 + (2150 - list[0].Values[0].toInt()));
    SensorValue += StepCount % 3 - 1;
    const QByteArray bytes = ValueLines().join("\r\n").toLatin1() + "\r\n";
    Fake.Send(FakeController::Transport::Tcp, bytes);
    // UDP has no address to send to until a datagram has come in.
    if (!Fake.Datagrams.isEmpty())
        Fake.Send(FakeController::Transport::Udp, bytes);
    if (!Fake.Received(FakeController::Transport::Serial).isEmpty())
        Fake.Send(FakeController::Transport::Serial, bytes);
}

QStringList SimulatedChartValues::ValueLines() const
{
    const auto &list = Devices.List;
    return {QStringLiteral("_OWD1|%1").arg(list[0].Values[0]), QStringLiteral("_OWD4_1|%1").arg(list[3].Values[1]),
            QStringLiteral("_OWD5_1|%1").arg(list[4].Values[1]),
            QStringLiteral("_SEN2|%1").arg(SensorValue, 5, 10, QLatin1Char('0'))};
}

QByteArray SimulatedChartValues::ModbusData(const SimulatedDevices::Device &device)
{
    QByteArray data;
    // Register 0 serves the main value and channel 1: a device without a main value puts its channel 1 there.
    const QString &first = device.Values[0] != u"0" ? device.Values[0] : device.Values[1];
    AppendRegisters(data, quint32(first.toInt()), 1);
    for (int channel = 2; channel <= 6; ++channel)
        AppendRegisters(data, quint32(device.Values[size_t(channel)].toInt()), 2);
    AppendRegisters(data, quint32(device.StateValue), 2);
    AppendRegisters(data, quint32(device.Errors), 2);
    // An article that is not a number, such as "DS1820", is sent as 0.
    AppendRegisters(data, quint32(device.Article.toInt()), 2);
    return data;
}
