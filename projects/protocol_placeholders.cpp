/*
 * Builds the values for the placeholders and puts them into the template text. Values are escaped
 * when a placeholder is made, because ReplacePlaceholders inserts them exactly as given. Tokens
 * are matched in upper case and only outside tags, which ProtocolTags locates.
 */
#include "projects/protocol_placeholders.h"

#include <QHash>
#include <QRegularExpression>

#include "link/routines.h"
#include "projects/protocol_markup.h"
#include "workbench/device_selection.h"

namespace {

constexpr int DeviceNameLength = 20;
const QString FreePosition = QStringLiteral("FFFFFFFFFFFFFFFF");

// The number follows the name directly: "OWD_NAME" and 3 give "{OWD_NAME3}".
QString DeviceToken(const char *name, int n)
{
    return QStringLiteral("{%1%2}").arg(QLatin1String(name)).arg(n);
}

} // namespace

QString ProtocolText(const QString &text)
{
    QString escaped = text;
    // "&" has to go first: replaced last, it would turn the "&lt;" made from "<" into "&amp;lt;".
    escaped.replace(u'&', QLatin1String("&amp;"));
    escaped.replace(u'<', QLatin1String("&lt;"));
    escaped.replace(u'>', QLatin1String("&gt;"));
    return escaped;
}

QString ProtocolLines(const QString &text)
{
    // CR LF stands first in the pattern so that it counts as one break and not as two with an
    // empty line between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // Each line is escaped before joining, so the "<br>" put between them stays markup.
    for (QString &line : lines)
        line = ProtocolText(line);
    return lines.join(QLatin1String(" <br> "));
}

QList<ProtocolPlaceholder> DevicePlaceholders(int n, const QString &row,
                                              const std::function<QString(int article)> &productName)
{
    const QString romId = GetField(row, QStringLiteral(" "), 2);
    const int article = ArticleNoOfRow(row);
    // The name is cut to DeviceNameLength before it is escaped. The other way round, the cut could
    // split an "&amp;" and the escapes would use up part of the 20 characters. A ROM id that
    // contains FreePosition leaves the serial number empty.
    return {{DeviceToken("OWD_NO", n), ProtocolText(QStringLiteral("OWD") + TextBetween(row, "OWD", " "))},
            {DeviceToken("OWD_SERIALNO", n), romId.contains(FreePosition) ? QString() : ProtocolText(romId)},
            {DeviceToken("OWD_ARTICLENO", n), ProtocolText(GetField(row, QStringLiteral(" "), 4))},
            {DeviceToken("OWD_NAME", n), ProtocolText(SkipFields(row, QStringLiteral("  "), 5).left(DeviceNameLength))},
            {DeviceToken("OWD_TYPE", n), article > 0 ? ProtocolText(productName(article)) : QString()}};
}

QList<ProtocolPlaceholder> DevicePlaceholders(int n)
{
    QList<ProtocolPlaceholder> empty;
    // These names must match those of the overload above: a token missing here would stay visible
    // in the protocol for rows without a device.
    for (const char *name : {"OWD_NO", "OWD_SERIALNO", "OWD_ARTICLENO", "OWD_NAME", "OWD_TYPE"})
        empty.append({DeviceToken(name, n), QString()});
    return empty;
}

QString ReplacePlaceholders(const QString &text, const QList<ProtocolPlaceholder> &placeholders)
{
    QHash<QString, QString> values;
    qsizetype longest = 0;
    for (const auto &[token, value] : placeholders) {
        // If a token is listed twice, the later value wins.
        values.insert(token.toUpper(), value);
        longest = qMax(longest, token.size());
    }

    const ProtocolTags tags(text);
    QString filled;
    filled.reserve(text.size());
    qsizetype done = 0;
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', open + 1)) {
        // Only as far as the longest token reaches: a far "}" closes no token.
        const qsizetype length = QStringView(text).mid(open, longest).indexOf(u'}') + 1;
        // A length of 0 means no "}" within reach, which is also the outcome for an empty list.
        if (length <= 0 || !tags.TagFrom(open).isEmpty())
            continue;
        const qsizetype close = open + length - 1;
        const auto value = values.constFind(text.mid(open, length).toUpper());
        // `done` stays where it is, so the unknown braces are copied later with the text around
        // them. The search goes on one character further, so in "{x{DATE}" the inner token is
        // still found.
        if (value == values.constEnd())
            continue;
        filled += QStringView(text).mid(done, open - done);
        filled += *value;
        done = close + 1;
        // The search resumes behind the "}" in the source text; the inserted value is only in
        // `filled` and is not looked at.
        open = close;
    }
    filled += QStringView(text).mid(done);
    return filled;
}
