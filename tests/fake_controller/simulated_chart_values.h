#pragma once

#include <QObject>

#include "simulated_devices.h"

class FakeController;
class QTimer;

// Values that move as in a running installation, for watching the chart: every step the controller sends the value
// lines of a few devices and an analog input, and it answers the MODBUS read request of every unit with that
// device's current values, status, error counter and article.
class SimulatedChartValues : public QObject
{
public:
    SimulatedChartValues(SimulatedDevices &devices, FakeController &fake);

    // A step every intervalMs milliseconds.
    void Start(int intervalMs = 1000);
    // The values move on and their lines go out to every peer that has spoken to the controller.
    void Step();

    QStringList ValueLines() const;
    // The 17 registers of a unit: the main value (or channel 1), channels 2 to 6 (two registers each), status, error
    // counter and article number (two each), high byte first.
    static QByteArray ModbusData(const SimulatedDevices::Device &device);

private:
    SimulatedDevices &Devices;
    FakeController &Fake;
    QTimer *Timer;
    int StepCount = 0;
    int SensorValue = 870;
};
