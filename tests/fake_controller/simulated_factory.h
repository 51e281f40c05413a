#pragma once

#include "simulated_area.h"

class SimulatedSettings;
class SimulatedSystem;

// The factory commands of the simulated controller: they write the identity that the system area reports in its
// information reply, and "set,sys,facreset,1" loads the default settings and restarts the controller, which
// announces itself with "_NEW|1" once it is up again.
class SimulatedFactory : public SimulatedArea
{
public:
    SimulatedFactory(SimulatedSystem &system, SimulatedSettings &settings);

    std::optional<QStringList> Answer(const QString &command) override;

    static const QString ResetCommand;
    // How long the restart takes: the fake controller holds back the reply of the reset this long.
    int RestartMs = 3000;

private:
    SimulatedSystem &System;
    SimulatedSettings &Settings;
};
