#pragma once

#include <QList>
#include <QString>
#include <functional>

// The placeholders of the protocol template: tokens in braces ("{CUSTOMER.NAME}", "{OWD_NAME3}") that the
// conversion replaces by what the pages show. Values are HTML text: what the user or the controller wrote is
// escaped, so that no value can add markup to the template; only the line breaks put in here are markup.

struct ProtocolPlaceholder
{
    QString Token; // with its braces
    QString Value; // HTML text
};

// The highest device row with placeholders of its own.
constexpr int ProtocolDeviceRows = 30;

// Plain text as HTML text: "&", "<" and ">" escaped.
QString ProtocolText(const QString &text);
// Lines as HTML text, each line break (CR LF, LF or CR) becoming " <br> ".
QString ProtocolLines(const QString &text);

// The five placeholders of device row n from a device-list row; productName gives the product text of an
// article number above 0 (empty when it has none).
QList<ProtocolPlaceholder> DevicePlaceholders(int n, const QString &row,
                                              const std::function<QString(int article)> &productName);
// The five placeholders of device row n without a device: all empty.
QList<ProtocolPlaceholder> DevicePlaceholders(int n);

// The text with every token of the list replaced wherever it stands in text, its letter case ignored; a token
// inside a tag stays as it is, so that no value becomes part of the markup. The text is read once from left to
// right: a value is never searched for tokens itself. Braces that hold no listed token stay.
QString ReplacePlaceholders(const QString &text, const QList<ProtocolPlaceholder> &placeholders);
