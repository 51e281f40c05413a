#pragma once

#include <QDateTime>
#include <functional>

#include "simulated_area.h"

// The simulated controller's identity, firmware, clock, location, alarms, inputs and outputs, bus run state.
// Every write is acknowledged with the reply line that a read would give, so the workbench sees the new value.
class SimulatedSystem : public SimulatedArea
{
public:
    std::optional<QStringList> Answer(const QString &command) override;

    // The controller's reply to a command that no area knows: the number of the first field it does not
    // understand (1 the verb, 2 the object, 3 the parameter).
    static QStringList UndefinedCommand(const QString &command);
    // The reply to a value the controller refuses (no number, out of range).
    static QStringList RefusedValue();

    // Identity, as the factory commands (SimulatedFactory) write it.
    QString ArticleNo = "1000120";
    QString SerialNo = "00042"; // shown with five digits
    QString ProductionYear = "24";
    QString Firmware = "V1.24_100";
    QString Hardware = "V1.2";
    int McuSeries = 3;
    int ControllerNo = 1; // 1 to 240
    QString ShortText = "H3N";
    QString Description = "HALLE 3 NORD";
    QString Latitude = "47.3769";
    QString Longitude = "8.5417";
    QString Height = "408";

    int SystemAlarm = 1;
    int AlarmStatus = 0; // bits: 5 V fault, temperature min, temperature max, humidity max, dew point max
    QString TempMin = "-20";
    QString TempMax = "60";
    QString HumidityMax = "90";
    QString DewPointMax = "3";

    quint8 Inputs = 0b00000101;                  // digital inputs 1 to 8
    quint8 Outputs = 0;                          // digital outputs 1 to 5
    int AnalogOutput = 0;                        // hundredths of a volt, 0 to 1000
    QList<int> AnalogInputs{2150, 870, 0, 1234}; // hundredths, inputs 1 to 4
    QString InputToOutputMode = "0";
    int Running = 1; // the bus runs

    // The controller's clock runs with the host's, moved by what the workbench last set.
    std::function<QDateTime()> HostClock = [] { return QDateTime::currentDateTime(); };
    QDateTime Now() const { return HostClock().addSecs(ClockOffsetSeconds); }

private:
    std::optional<QStringList> AnswerGet(const QString &name) const;
    std::optional<QStringList> AnswerSet(const QString &name, const QStringList &values);
    void SetClock(const QDateTime &controllerTime);
    QStringList SetOutput(const QStringList &values);
    QStringList InformationLines() const;
    QStringList DataLines() const;
    QString SerialNumberText() const;
    QString TimeLine() const;
    QString DateLine() const;

    qint64 ClockOffsetSeconds = 0;
};
