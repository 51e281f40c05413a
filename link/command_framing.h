#pragma once

#include <QByteArray>
#include <QString>

// A command line as each transport puts it on the wire: in Windows-1252 (toWindows1252), the way reply lines are
// read. A character up to U+00FF goes out as its one byte, U+0080 to U+009F too (reading gives the five bytes that
// Windows-1252 leaves undefined as these, so a line read from the controller or a relay client goes out again byte
// for byte); a character beyond as its Windows-1252 byte, or "?" when Windows-1252 has none. None is cut to its low
// 8 bits: "č" (U+010D) would be a CR that ends the command early and sends the rest as a command of its own.

// The first 256 characters and CR LF.
QByteArray TcpCommandFrame(const QString &command);
// One datagram of the first 256 characters of the command and CR: a command of 256 characters or more loses its CR.
QByteArray UdpCommandFrame(const QString &command);
// The whole command and CR.
QByteArray SerialCommandFrame(const QString &command);
