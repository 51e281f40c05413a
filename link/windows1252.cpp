#include "windows1252.h"

#include <QStringDecoder>
#include <array>

namespace {

// Characters of the bytes 0x80 to 0x9F; the other bytes are their own code points.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

bool IsHighControl(char16_t c)
{
    return c >= 0x80 && c <= 0x9F;
}

// The Windows-1252 character of a byte, given as the Latin-1 character of the same value.
char16_t Windows1252Char(char16_t latin1)
{
    return IsHighControl(latin1) ? kHighControls[latin1 - 0x80] : latin1;
}

// The first 256 characters are their own bytes, U+0080 to U+009F as well: a text that holds them still fits.
std::optional<char> Encode(char16_t c)
{
    if (c <= 0xFF)
        return char(c);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}

// The code point of the valid UTF-8 sequence at `at` and its length; length 0 when the bytes there are none.
struct Utf8Char
{
    char32_t Code = 0;
    qsizetype Length = 0;
};

Utf8Char Utf8At(QByteArrayView bytes, qsizetype at)
{
    const uchar lead = uchar(bytes[at]);
    qsizetype length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return {};
    }
    if (bytes.size() - at < length)
        return {};
    for (qsizetype i = 1; i < length; ++i) {
        const uchar next = uchar(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return {};
        code = code << 6 | (next & 0x3F);
    }
    // The smallest code point that needs the length: anything below it is an overlong form.
    constexpr char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < lowest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return {};
    return {code, length};
}

// Without a replacement, stops at the first character that has no byte or whose byte reads back as another character
// (U+0080 to U+009F where Windows-1252 puts a letter).
std::optional<QByteArray> Encoded(const QString &text, std::optional<char> replacement)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const std::optional<char> byte = Encode(c.unicode());
        if (!replacement && (!byte || Windows1252Char(uchar(*byte)) != c.unicode()))
            return std::nullopt;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // a character outside the BMP takes two units but gets one replacement
        // Not value_or: it would read an empty replacement for every character that has a byte.
        bytes += byte ? *byte : *replacement;
    }
    return bytes;
}

} // namespace

// Latin-1 differs from Windows-1252 only in 0x80 to 0x9F: Qt's fast Latin-1 decoder does the rest.
QString fromWindows1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    char16_t *c = reinterpret_cast<char16_t *>(text.data());
    for (char16_t *const end = c + text.size(); c != end; ++c)
        *c = Windows1252Char(*c);
    return text;
}

QString fromUtf8WithWindows1252(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const uchar byte = uchar(bytes[at]);
        const Utf8Char next = byte < 0x80 ? Utf8Char{byte, 1} : Utf8At(bytes, at);
        if (next.Length == 0) {
            text += QChar(Windows1252Char(byte));
            ++at;
        } else {
            text += QChar::fromUcs4(next.Code);
            at += next.Length;
        }
    }
    return text;
}

QString fromMarkedOrWindows1252(const QByteArray &bytes)
{
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        return decoder(bytes);
    }
    return fromWindows1252(bytes);
}

QString fromMarkedUtf8OrWindows1252(const QByteArray &bytes)
{
    if (QStringConverter::encodingForData(bytes))
        return fromMarkedOrWindows1252(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

QByteArray toWindows1252(const QString &text)
{
    return *Encoded(text, '?');
}

std::optional<QByteArray> exactlyWindows1252(const QString &text)
{
    return Encoded(text, std::nullopt);
}
