#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The program's own data files and the controller's text are Windows-1252, for which Qt 6 has no codec.

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the control characters of the same value, as Windows does, so that they survive a round trip.
QString fromWindows1252(QByteArrayView bytes);

// UTF-8 where the bytes are valid UTF-8, each other byte as its Windows-1252 character: a UTF-8 text that another
// program added Windows-1252 bytes to loses none of them. Overlong forms, surrogates and code points above U+10FFFF
// are not valid, and neither is a sequence cut short; each of their bytes is a Windows-1252 character. A byte-order
// mark at the start is text like any other.
QString fromUtf8WithWindows1252(QByteArrayView bytes);

// A delivered data file's text: a byte-order mark selects its encoding (the mark itself is dropped); without one
// the bytes are Windows-1252.
QString fromMarkedOrWindows1252(const QByteArray &bytes);

// A text that may come from elsewhere (a download): a byte-order mark selects its encoding; without one the bytes
// are UTF-8 when they are valid UTF-8, else Windows-1252.
QString fromMarkedUtf8OrWindows1252(const QByteArray &bytes);

// Each character as its Windows-1252 byte, and U+0080 to U+009F as the byte of the same value, also where
// Windows-1252 puts another character there: every character up to U+00FF has a byte. Characters that have none
// become '?' (one per character, also outside the BMP).
QByteArray toWindows1252(const QString &text);

// The text in Windows-1252 as toWindows1252 gives it; nothing when a character of it has no byte there or would read
// back as another one, so that the bytes give back exactly this text.
std::optional<QByteArray> exactlyWindows1252(const QString &text);
