#pragma once

#include <utility>

// A timer handler must not run inside itself: a tick that fires while a modal dialog of the previous tick is
// still open is skipped.
class ReentryGuard
{
public:
    template <typename F> void Run(F &&handler)
    {
        if (Busy)
            return;
        Busy = true;
        struct Release
        {
            bool &flag;
            ~Release() { flag = false; }
        } release{Busy};
        std::forward<F>(handler)();
    }

    bool Running() const { return Busy; }

private:
    bool Busy = false;
};
