#include "link/clock.h"

#include <QElapsedTimer>

namespace {

class SteadyClock final : public Clock
{
public:
    SteadyClock() { Timer.start(); }
    qint64 NowMs() const override { return Timer.elapsed(); }

private:
    QElapsedTimer Timer;
};

const Clock *Installed = nullptr;

} // namespace

const Clock &Clock::Current()
{
    static const SteadyClock steady;
    return Installed ? *Installed : steady;
}

void Clock::Install(const Clock *clock)
{
    Installed = clock;
}
