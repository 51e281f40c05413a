/*
 * Asks its areas in a fixed order and hooks itself into the fake controller as its computed reply.
 * The hook captures both objects, so both must outlive its use.
 */
#include "simulated_controller.h"

#include "fake_controller.h"

std::optional<QStringList> SimulatedController::Answer(const QString &command)
{
    for (SimulatedArea *area :
         std::initializer_list<SimulatedArea *>{&Factory, &System, &Settings, &Registration, &Devices}) {
        if (auto reply = area->Answer(command))
            return reply;
    }
    return std::nullopt;
}

void SimulatedController::Attach(FakeController &fake)
{
    if (!fake.Behaviours.contains(SimulatedFactory::ResetCommand))
        fake.Behaviours[SimulatedFactory::ResetCommand].DelayMs = Factory.RestartMs;
    fake.ComputedReply = [this, &fake](const QString &command) -> std::optional<QStringList> {
        if (auto reply = Answer(command))
            return reply;
        // Returning nullopt makes the fake controller look in its table; a list would override it.
        if (fake.Replies.contains(command))
            return std::nullopt;
        return SimulatedSystem::UndefinedCommand(command);
    };
}
