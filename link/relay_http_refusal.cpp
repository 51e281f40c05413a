/*
 * Tells HTTP from command text one line at a time, by a request-line pattern or by a header name
 * at the line's start.
 */
#include "link/relay_http_refusal.h"

#include <QRegularExpression>

bool IsHttpRequestLine(QStringView line)
{
    // The method is a token of RFC 9110; the target holds no blank (browsers encode it).
    static const QRegularExpression requestLine(QStringLiteral(R"(^[!#$%&'*+.^_`|~0-9A-Za-z-]+ +\S+ +HTTP/\d)"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Nothing anchors the end, so in "GET / HTTP/1.1" the match stops after the first version
    // digit.
    return requestLine.match(line).hasMatch();
}

bool IsHttpHeaderField(QStringView line)
{
    static const QLatin1String fields[] = {QLatin1String("Host:"), QLatin1String("Origin:"),
                                           QLatin1String("User-Agent:"), QLatin1String("Content-Type:"),
                                           QLatin1String("Content-Length:")};
    for (const QLatin1String field : fields) {
        // The colon is compared too, so "HOSTNAME" does not match.
        if (line.startsWith(field, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
