/*
 * Turns a command into each transport's bytes: TCP cuts the text before adding the line end, UDP
 * after it, serial not at all.
 */
#include "link/command_framing.h"

#include "link/windows1252.h"

namespace {

constexpr qsizetype MaxNetworkCommand = 256;

} // namespace

QByteArray TcpCommandFrame(const QString &command)
{
    return toWindows1252(command.left(MaxNetworkCommand)) + "\r\n";
}

QByteArray UdpCommandFrame(const QString &command)
{
    return toWindows1252((command + u'\r').left(MaxNetworkCommand));
}

QByteArray SerialCommandFrame(const QString &command)
{
    return toWindows1252(command) + '\r';
}
