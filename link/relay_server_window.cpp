#include "link/relay_server_window.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

constexpr int ProbeTimeoutMs = 1500;

} // namespace

bool TForm18::VerbindungUeberVelantorMoeglich()
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress(QHostAddress::LocalHost), RelayPort);
    const bool answered = probe.waitForConnected(ProbeTimeoutMs);
    probe.abort();
    return answered;
}

// The relay server itself is not there yet: nothing to start or stop.
void TForm18::Button1Click() {}

void TForm18::Button2Click() {}
