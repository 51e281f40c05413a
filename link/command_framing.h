#pragma once

#include <QByteArray>
#include <QString>

// A command line as each transport puts it on the wire. Each of the first 256 characters goes out as its one byte,
// as received lines come in; a character beyond them as its Windows-1252 byte, or "?" when Windows-1252 has none.

// The first 256 characters and CR LF.
QByteArray TcpCommandFrame(const QString &command);
// One datagram of the first 256 characters of the command and CR: a command of 256 characters or more loses its CR.
QByteArray UdpCommandFrame(const QString &command);
// The whole command and CR.
QByteArray SerialCommandFrame(const QString &command);
