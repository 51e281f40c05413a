/*
 * Reads the major and the build number from a version text independently, so one can be 0 while
 * the other is found.
 */
#include "link/firmware_version.h"

#include "link/number_text.h"
#include "link/routines.h"

namespace {

int MajorOf(const QString &text)
{
    QString major = TextBetween(text, QStringLiteral("V"), QStringLiteral("_"));
    // "V1.24" has no underscore to end at, so one is appended for a second attempt; that yields
    // "1.24" and, with the separator removed, 124.
    if (major.isEmpty())
        major = TextBetween(text + u'_', QStringLiteral("V"), QStringLiteral("_"));
    for (const QChar separator : {u'.', u','}) {
        const qsizetype at = major.indexOf(separator);
        if (at >= 0)
            major.remove(at, 1);
    }
    return NumberOr(major, 0);
}

int BuildOf(const QString &text)
{
    const qsizetype underscore = text.indexOf(u'_');
    const qsizetype start = underscore < 0 ? 0 : underscore + 1;
    qsizetype end = start;
    while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9')
        ++end;
    return NumberOr(text.mid(start, end - start), 0);
}

} // namespace

FirmwareVersion ParseFirmwareVersion(const QString &text)
{
    return {MajorOf(text), BuildOf(text)};
}
