#include "link/relay_server_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// Sends the oldest command lines that relay clients queued, at most a queue's worth a tick, in arrival order, exactly
// as if they had been typed here; then the clients held back by the full queue are read again. Without a link only
// the first of them goes on: it brings up the note once, the rest would only repeat it.
void TForm1::RelayQueueStep()
{
    QStringList &queue = Form18->RelayCommandQueue;
    const QStringList lines = queue.first(qMin(queue.size(), TForm18::QueueLimit));
    queue.remove(0, lines.size());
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
