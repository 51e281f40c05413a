/*
 * Turns the raw reply of a folder listing into lines, and one line into one entry. The two line
 * readers share no state: ClassifyFirmwareLine searches the text of the whole line, while
 * ParseFileEntry splits the facts and reads them by name. Both pass a name on only when IsBaseName
 * accepts it.
 */
#include "services/ftp_listing.h"

#include <QTimeZone>
#include <algorithm>

QStringList ListingLines(const QByteArray &listing)
{
    QStringList lines = QString::fromUtf8(listing).split(u'\n', Qt::SkipEmptyParts);
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

bool IsBaseName(const QString &name)
{
    // A file name ends at a NUL on this system, and other control characters make names that cannot be told apart
    // in a list.
    const auto control = [](QChar c) { return c.category() == QChar::Other_Control; };
    // Two dots are refused anywhere in the name, so "a..b.bin" fails as well as "..".
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral("..")) &&
           std::none_of(name.cbegin(), name.cend(), control);
}

FirmwareListEntry ClassifyFirmwareLine(const QString &line, const QStringList &extensions)
{
    const auto holds = [&line](const char *text) { return line.contains(QLatin1String(text)); };
    FirmwareListEntry entry;
    if (holds("type=dir") || holds("Type=dir")) {
        entry.EntryKind = FirmwareListEntry::Kind::Directory;
    } else if (holds("type=file") || holds("Type=file")) {
        for (const QString &extension : extensions) {
            if (line.contains(u'.' + extension))
                entry.EntryKind = FirmwareListEntry::Kind::File;
        }
    }
    const qsizetype separator = line.indexOf(QStringLiteral("; "));
    // In "type=file;size=5; a.bin" the separator is at 16, so the name starts at 18.
    if (entry.EntryKind != FirmwareListEntry::Kind::Skip && separator >= 0)
        entry.Name = line.mid(separator + 2, 255);
    // A skipped line still has an empty name here and leaves this way too, so Skip never carries a
    // name.
    if (!IsBaseName(entry.Name))
        return {};
    return entry;
}

namespace {

// "modify=20240131235959" or with fractions of a second ("...59.123"); always UTC. Date and time are read apart:
// read as one local time, an hour that a change to summer time skips would be lost.
QDateTime ParseModify(const QString &value)
{
    const QDate date = QDate::fromString(value.left(8), QStringLiteral("yyyyMMdd"));
    // Digits after the fourteenth are not read, so "20240131235959.123" gives 23:59:59.
    const QTime time = QTime::fromString(value.mid(8, 6), QStringLiteral("HHmmss"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone::utc());
}

} // namespace

std::optional<FtpFileEntry> ParseFileEntry(const QString &line)
{
    // The first blank ends the facts; later ones belong to the name, so "type=file; a b.bin" gives
    // "a b.bin".
    const qsizetype blank = line.indexOf(u' ');
    if (blank < 0)
        return std::nullopt;
    FtpFileEntry entry;
    entry.Name = line.mid(blank + 1);
    bool file = false;
    for (const QString &fact : line.left(blank).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = fact.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString name = fact.left(equals).toLower();
        const QString value = fact.mid(equals + 1);
        if (name == QLatin1String("type")) {
            file = value.compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
        } else if (name == QLatin1String("size")) {
            bool ok = false;
            const qint64 size = value.toLongLong(&ok);
            // A size that is negative or no number counts as not given; the entry itself is kept.
            entry.Size = ok && size >= 0 ? size : -1;
        } else if (name == QLatin1String("modify")) {
            entry.Modified = ParseModify(value);
        }
    }
    if (!file || !IsBaseName(entry.Name))
        return std::nullopt;
    return entry;
}
