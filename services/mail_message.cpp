#include "services/mail_message.h"

#include <QUuid>

namespace {

// Keeps an encoded word of UTF-8 within a line of 78 characters after a field name of up to 12.
constexpr int EncodedWordBytes = 39;
constexpr int HeaderLineLength = 78;
// Characters of a quoted-printable line before its soft line break ("=").
constexpr int QuotedLineLength = 75;

bool IsPlainHeaderText(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    // A trailing blank would be dropped by readers of the field; an encoded word keeps it.
    return !text.contains(QStringLiteral("=?")) && !text.endsWith(u' ');
}

QByteArray EncodedWord(const QByteArray &utf8)
{
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// An address is never encoded; no line break may end its field early.
QByteArray HeaderAddress(QString address)
{
    return address.remove(u'\r').remove(u'\n').toUtf8();
}

// The domain of an address, for a message id that is unique to its sender.
QByteArray AddressDomain(const QString &address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    return at < 0 ? QByteArrayLiteral("localhost") : address.mid(at + 1).toUtf8();
}

} // namespace

QByteArray EncodedHeaderText(const QString &text, int nameLength)
{
    QString clean = text;
    clean.remove(u'\r').remove(u'\n');
    if (IsPlainHeaderText(clean) && nameLength + clean.size() <= HeaderLineLength)
        return clean.toLatin1();

    // Words end between characters, never inside one: each word must decode on its own.
    QList<QByteArray> words;
    QByteArray word;
    for (qsizetype i = 0; i < clean.size();) {
        const qsizetype length = clean.at(i).isHighSurrogate() && i + 1 < clean.size() ? 2 : 1;
        const QByteArray character = clean.mid(i, length).toUtf8();
        if (word.size() + character.size() > EncodedWordBytes) {
            words << EncodedWord(word);
            word.clear();
        }
        word += character;
        i += length;
    }
    words << EncodedWord(word);
    return words.join("\r\n ");
}

QByteArray QuotedPrintable(const QByteArray &bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    const auto lineBreakAt = [&bytes](qsizetype i) {
        return i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n';
    };
    QByteArray out;
    out.reserve(bytes.size() * 3 / 2);
    int lineLength = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (lineBreakAt(i)) {
            out += "\r\n";
            lineLength = 0;
            ++i;
            continue;
        }
        const auto c = uchar(bytes[i]);
        // A blank at the end of a line would be lost in transport.
        const bool lineEnds = i + 1 == bytes.size() || lineBreakAt(i + 1);
        const bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !lineEnds);
        const int width = literal ? 1 : 3;
        if (lineLength + width > QuotedLineLength) {
            out += "=\r\n";
            lineLength = 0;
        }
        if (literal) {
            out += char(c);
        } else {
            out += '=';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
        lineLength += width;
    }
    return out;
}

QByteArray HtmlMailBytes(const MailHeader &header, const QString &html)
{
    QByteArray message;
    message += "Date: " + header.Date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    message += "From: " + HeaderAddress(header.From) + "\r\n";
    message += "To: " + HeaderAddress(header.To) + "\r\n";
    message += "Subject: " + EncodedHeaderText(header.Subject, 9) + "\r\n";
    message += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' +
               AddressDomain(header.From) + ">\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += "Content-Type: text/html; charset=utf-8\r\n";
    message += "Content-Transfer-Encoding: quoted-printable\r\n";
    message += "\r\n";
    // Every line of a mail ends with CR LF, the last one too.
    message += QuotedPrintable(html.toUtf8()) + "\r\n";
    return message;
}
