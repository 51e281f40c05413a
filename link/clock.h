#pragma once

#include <QtGlobal>

// Milliseconds since the system started, for tick counts and time-outs: monotonic, suspended time included. Tests
// install a clock they advance by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 NowMs() const = 0;

    static const Clock &Current();
    // Installs a replacement (nullptr restores the system's clock); the caller keeps ownership.
    static void Install(const Clock *clock);
};
