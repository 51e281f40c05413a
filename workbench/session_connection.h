#pragma once

// The desktop session's manager may close its connection while the program runs: at its time-out while the answer to
// a save waits for an upload, or at its own end. libICE's own handler would then end the process at once, in the
// middle of whatever runs. From this call on, such a loss calls lost instead, from inside libICE's reading (only a
// signal handler's kind of work belongs there), and the connection is left quiet.
void CatchSessionConnectionLoss(void (*lost)());
