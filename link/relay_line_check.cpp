/*
 * Checks a relay client's line in two steps: a resumable byte scan finds its end or a control
 * byte, then the decoded text is tested for HTTP.
 */
#include "link/relay_line_check.h"

#include <QRegularExpression>

CommandTextScan ScanCommandText(QByteArrayView bytes, qsizetype from)
{
    const qsizetype size = bytes.size();
    for (qsizetype at = from; at < size; ++at) {
        const uchar byte = uchar(bytes[at]);
        if (byte >= 0x20 && byte != 0x7F)
            continue;
        if (byte == '\n')
            return {CommandTextScan::LineEnd, at};
        // This CR may be half of a CRLF: "AB\r" stops Open at 2, and once the LF follows, a scan
        // from 2 gives LineEnd at 3.
        if (byte == '\r' && at + 1 == size)
            return {CommandTextScan::Open, at};
        // A CR at the end has returned above, so at + 1 is in range.
        if (byte != '\r' || bytes[at + 1] != '\n')
            return {CommandTextScan::ControlByte, at};
    }
    return {CommandTextScan::Open, size};
}

bool IsHttpRequestLine(QStringView line)
{
    // The method is a token of RFC 9110; the target holds no blank (browsers encode it).
    static const QRegularExpression requestLine(QStringLiteral(R"(^[!#$%&'*+.^_`|~0-9A-Za-z-]+ +\S+ +HTTP/\d)"),
                                                QRegularExpression::CaseInsensitiveOption);
    return requestLine.match(line.toString()).hasMatch();
}

bool IsHttpHeaderField(QStringView line)
{
    static const QLatin1String fields[] = {QLatin1String("Host:"), QLatin1String("Origin:"),
                                           QLatin1String("User-Agent:"), QLatin1String("Content-Type:"),
                                           QLatin1String("Content-Length:")};
    for (const QLatin1String field : fields) {
        // A field name further along in a command does not match.
        if (line.startsWith(field, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
