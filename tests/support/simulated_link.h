#pragma once

#include "link_fixture.h"
#include "simulated_controller.h"

// All windows and the fake controller answering as the simulated controller, which keeps what the workbench
// writes to it.
class SimulatedLink : public LinkFixture
{
public:
    SimulatedLink() { Simulated.Attach(Controller); }

    SimulatedController Simulated;
};
