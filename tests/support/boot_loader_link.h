#pragma once

#include <QList>

#include "fake_boot_loader_server.h"
#include "services/boot_loader_transfer.h"

// Every transport the boot loader is reached over.
inline const QList<BootTransport> BootTransports{BootTransport::Serial, BootTransport::Tcp, BootTransport::Udp};

// Serves the fake boot loader over the transport; false when it cannot be set up.
bool ServeBootLoader(FakeBootLoaderServer &server, BootTransport transport);

// Serves the fake boot loader over the transport and connects the main window to it with its own connect button:
// the serial line by its pseudo-terminal's path, TCP or UDP with the fake's address and port ticked on the
// interface page. False when either side cannot be set up.
bool ConnectToBootLoader(FakeBootLoaderServer &server, BootTransport transport);

// The transport's name for test rows.
const char *BootTransportName(BootTransport transport);
