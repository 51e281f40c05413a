#pragma once

#include "simulated_device_registration.h"
#include "simulated_devices.h"
#include "simulated_factory.h"
#include "simulated_settings.h"
#include "simulated_system.h"

class FakeController;

// A controller with state behind the fake controller's transports: what the workbench writes, it reads back.
class SimulatedController
{
public:
    SimulatedController() = default;
    SimulatedController(const SimulatedController &) = delete;
    SimulatedController &operator=(const SimulatedController &) = delete;

    SimulatedSystem System;
    SimulatedSettings Settings;
    SimulatedDevices Devices;
    SimulatedDeviceRegistration Registration{Devices};
    SimulatedFactory Factory{System, Settings};

    // The first area that knows the command answers it.
    std::optional<QStringList> Answer(const QString &command);
    // Makes this controller answer for the fake one: its reply table still answers what no area knows, and the
    // controller's error reply answers the rest. The reset's reply waits for the restart.
    void Attach(FakeController &fake);
};
