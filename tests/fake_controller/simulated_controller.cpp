#include "simulated_controller.h"

#include "fake_controller.h"

std::optional<QStringList> SimulatedController::Answer(const QString &command)
{
    for (SimulatedArea *area : std::initializer_list<SimulatedArea *>{&System, &Settings, &Devices}) {
        if (auto reply = area->Answer(command))
            return reply;
    }
    return std::nullopt;
}

void SimulatedController::Attach(FakeController &fake)
{
    fake.ComputedReply = [this](const QString &command) { return Answer(command); };
}
