#pragma once

#include <functional>

// What a protocol conversion tells its caller while it runs. The converter never reads the main window: the caller
// wires these to its buttons and progress bar. Unset members are skipped.
struct ProtocolProgress
{
    std::function<void(bool visible)> ShowProtocolButtons;
    std::function<void(int maximum)> SetMaximum;
    std::function<void(int position)> SetPosition;
    // Keeps the window and its timers alive during a long conversion (QCoreApplication::processEvents).
    std::function<void()> ProcessMessages;

    void ButtonsVisible(bool visible) const
    {
        if (ShowProtocolButtons)
            ShowProtocolButtons(visible);
    }
    void Maximum(int maximum) const
    {
        if (SetMaximum)
            SetMaximum(maximum);
    }
    void Position(int position) const
    {
        if (SetPosition)
            SetPosition(position);
    }
    void KeepAlive() const
    {
        if (ProcessMessages)
            ProcessMessages();
    }
};
