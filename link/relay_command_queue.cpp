#include <utility>

#include "link/relay_server_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// Sends the command lines that relay clients queued, in arrival order, exactly as if they had been typed here; the
// relay stops reading at a queue's worth, so that is the most a tick sends. Then the clients held back by the full
// queue are read again. Without a link only the first of them goes on: it brings up the note once, the rest would
// only repeat it.
void TForm1::RelayQueueStep()
{
    const QStringList lines = std::exchange(Form18->RelayCommandQueue, {});
    bool noteDue = true;
    for (const QString &line : lines) {
        if (SendFindsNoLink()) {
            if (!noteDue)
                continue;
            noteDue = false;
        }
        TcpUdpRsClient1Senden(line, 0);
    }
    Form18->ReadClients();
}
