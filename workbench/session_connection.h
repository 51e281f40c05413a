#pragma once

// The desktop session's manager may close its connection while the program runs: at its time-out for an answer, or
// at its own end. libICE's own handler would then end the process at once, in the middle of whatever runs. From this
// call on, such a loss only leaves the connection quiet: the program goes on without the session manager, and an end
// already asked for goes on as asked.
void CatchSessionConnectionLoss();
