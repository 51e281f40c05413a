#include "workbench/session_connection.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

// libICE's headers come last: they define Status, which breaks headers that follow.
#include <X11/ICE/ICElib.h>

namespace {

// libICE has marked the connection broken and reads and writes it no more, but Qt's notifier on its socket would
// wake the event loop for ever at the closed end. A descriptor that never becomes readable takes the socket's number;
// Qt's close of the connection as the program ends closes that one.
void ConnectionLost(IceConn connection)
{
    const int quiet = ::eventfd(0, EFD_CLOEXEC);
    if (quiet >= 0) {
        ::dup3(quiet, IceConnectionNumber(connection), O_CLOEXEC);
        ::close(quiet);
    }
}

} // namespace

void CatchSessionConnectionLoss()
{
    IceSetIOErrorHandler(ConnectionLost);
}
