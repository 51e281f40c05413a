#include <QPushButton>

#include "link/countdown.h"
#include "link/serial_port.h"
#include "workbench/main_window.h"

// Connection display, countdowns and delayed actions, once a second.
void TForm1::Timer1Timer()
{
    // The sensor-finder probe, the clock, the blinking and the load-all sequence come first; they arrive with the
    // connection supervision.

    // The connect button's lock.
    if (CountDownTag(Button5))
        Button5->setEnabled(true);

    // The connection display and the channel indicators follow here.
}

// Connect sequence, polling of the controller's input and the timed sequences, every 100 ms.
void TForm1::Timer2Timer()
{
    // The delayed requests, the relay request and the firmware start come first; they arrive with the connection
    // supervision.

    Serial->SerialPoll();

    // The firmware status, the device-list reload, the caret, the indicators, the connect and write-settings
    // sequences and the range check follow here.

    // A firmware transfer reads the connection itself.
    if (FwUploadState == 0) {
        TcpPoll();
        UdpHandOver();
    }

    // The device-list restore and the relay's command queue follow here.
}
