#include "link/command_framing.h"

namespace {

constexpr qsizetype MaxNetworkCommand = 256;

QByteArray LowBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF));
    return bytes;
}

} // namespace

QByteArray TcpCommandFrame(const QString &command)
{
    return LowBytes(command.left(MaxNetworkCommand)) + "\r\n";
}

QByteArray UdpCommandFrame(const QString &command)
{
    return LowBytes((command + u'\r').left(MaxNetworkCommand));
}

QByteArray SerialCommandFrame(const QString &command)
{
    return LowBytes(command) + '\r';
}
