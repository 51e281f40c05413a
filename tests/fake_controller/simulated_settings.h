#pragma once

#include <QMap>
#include <array>

#include "simulated_area.h"

// The simulated controller's settings: the bus settings, KAL ALARM and the sensor-finder settings (the location,
// description, alarm and I/O values are the system area's). Each write is kept and answered with the reply line of
// its setting; "get,sys,setting" and "get,owd,findset,100" answer with what was written, so a write reads back.
class SimulatedSettings : public SimulatedArea
{
public:
    SimulatedSettings();

    std::optional<QStringList> Answer(const QString &command) override;

    // A kept value by its reply keyword ("KALSEND", "POLLTIME" ...), as the controller replies it.
    QString Value(const QString &keyword) const { return Values.value(keyword); }
    // Finder setting 1 to 8.
    QString FinderSetting(int index) const { return FinderSettings.at(index - 1); }
    // How often the settings were saved permanently.
    int Saves = 0;
    // Every setting back to the controller's default.
    void LoadDefaults();

private:
    std::optional<QStringList> Write(const QString &object, const QString &parameter, const QString &value);
    QStringList SettingsReply() const;
    QStringList FinderReply() const;

    QMap<QString, QString> Values;
    std::array<QString, 8> FinderSettings;
};
