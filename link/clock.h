#pragma once

#include <QtGlobal>

// Monotonic milliseconds for tick counts and time-outs. Tests install a clock they advance by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 NowMs() const = 0;

    static const Clock &Current();
    // Installs a replacement (nullptr restores the steady clock); the caller keeps ownership.
    static void Install(const Clock *clock);
};
