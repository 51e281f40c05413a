#include "link/command_framing.h"

#include "link/windows1252.h"

namespace {

constexpr qsizetype MaxNetworkCommand = 256;

// A character beyond the first 256 is not cut to its low 8 bits: that may be a control byte, and "č" (U+010D) would
// be a CR that ends the command early and sends the rest as a command of its own.
QByteArray WireBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        qsizetype wide = at;
        while (wide < text.size() && text[wide].unicode() > 0xFF)
            ++wide;
        if (wide > at) {
            bytes += toWindows1252(text.sliced(at, wide - at));
            at = wide;
        } else {
            bytes.append(char(text[at++].unicode()));
        }
    }
    return bytes;
}

} // namespace

QByteArray TcpCommandFrame(const QString &command)
{
    return WireBytes(command.left(MaxNetworkCommand)) + "\r\n";
}

QByteArray UdpCommandFrame(const QString &command)
{
    return WireBytes((command + u'\r').left(MaxNetworkCommand));
}

QByteArray SerialCommandFrame(const QString &command)
{
    return WireBytes(command) + '\r';
}
