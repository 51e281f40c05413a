/*
 * Decreases countdowns held in an integer or a control's Tag: 2 gives false, then true.
 */
#include "link/countdown.h"

#include "link/control_state.h"

bool CountDown(int &value)
{
    if (value <= 0)
        return false;
    return --value == 0;
}

bool CountDownTag(QObject *control)
{
    int value = Tag(control);
    const bool runsOut = CountDown(value);
    SetTag(control, value);
    return runsOut;
}
