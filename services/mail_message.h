#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The header fields of a mail of the program.
struct MailHeader
{
    QString From;
    QString To;
    QString Subject;
    QDateTime Date;
};

// The message as it goes on the wire: CR LF lines of 7-bit text, the header fields, then the HTML body in UTF-8,
// quoted-printable, so that no line exceeds 76 characters whatever the body holds.
QByteArray HtmlMailBytes(const MailHeader &header, const QString &html);

// A header field's text as RFC 2047 encoded words where it is not plain printable ASCII, folded into lines that
// fit; CR and LF are removed first, so the text can never start a field of its own. The field's name and ": " take
// nameLength characters of the first line.
QByteArray EncodedHeaderText(const QString &text, int nameLength);

// Quoted-printable text (RFC 2045): CR LF pairs stay line breaks, any other byte that is not printable ASCII is
// encoded, and longer lines are broken with soft line breaks.
QByteArray QuotedPrintable(const QByteArray &bytes);
