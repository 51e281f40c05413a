#include "link/clock.h"

#include <ctime>

namespace {

// The system's tick count: it starts with the system and goes on while the system is suspended.
class SystemClock final : public Clock
{
public:
    qint64 NowMs() const override
    {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }
};

const Clock *Installed = nullptr;

} // namespace

const Clock &Clock::Current()
{
    static const SystemClock system;
    return Installed ? *Installed : system;
}

void Clock::Install(const Clock *clock)
{
    Installed = clock;
}
