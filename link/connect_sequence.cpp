#include "workbench/main_window.h"

// After a new connection the bus state is asked twice, then the controller information, then the settings, three
// ticks apart. Nothing waits for a reply: the replies are parsed as they come.
void TForm1::ConnectSequenceStep()
{
    constexpr int LastStep = 12;
    if (ConnectStep < 1 || ConnectStep > LastStep)
        return;
    // A controller that hung up meanwhile (one busy with another client accepts and closes at once) is asked
    // nothing more: each request would only show the same note again, one after another. The connection display
    // shows the closed link on its next tick.
    if (SendFindsNoLink()) {
        ConnectStep = 0;
        return;
    }
    switch (ConnectStep) {
    case 3:
    case 6:
        TcpUdpRsClient1Senden("get,sys,run", 0);
        break;
    case 9:
        // The information reply brings the series again.
        McuSeries = 0;
        TcpUdpRsClient1Senden("get,sys,info", 0);
        break;
    case LastStep:
        Button17Click();
        break;
    default:
        break;
    }
    ++ConnectStep;
}
