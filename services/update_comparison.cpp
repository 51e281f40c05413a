/*
 * Lists the local program files, compares them with the server's and words the rows shown for
 * both. LocalUpdateFiles gathers the local side, including rows for files that are not there, and
 * UpdateOffer picks the server files whose name is missing locally or whose minute differs. Sizes
 * are shown but play no part in the choice.
 */
#include "services/update_comparison.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "link/regional.h"

namespace {

const QString Separator = QStringLiteral(" | ");

QString TimeText(const QDateTime &time)
{
    if (!time.isValid())
        return {};
    const QDateTime local = time.toLocalTime();
    return local.time() == QTime(0, 0) ? Regional::ShortDate(local.date()) : Regional::DateTimeText(local);
}

// Whole minutes since the epoch; a file without time counts as time zero.
qint64 Minute(const QDateTime &time)
{
    if (!time.isValid())
        return 0;
    const qint64 seconds = time.toSecsSinceEpoch();
    // Rounds down before 1970 too, where plain division would round towards zero: -1 gives -(60 /
    // 60) = -1, and -61 gives -(120 / 60) = -2.
    return seconds >= 0 ? seconds / 60 : -((59 - seconds) / 60);
}

} // namespace

QString UpdateListLine(const FtpFileEntry &file)
{
    if (!file.Modified.isValid() && file.Size < 0)
        return file.Name + Separator;
    // A file lacking just one of the two still gets the full row: an unknown size shows as 0, an
    // invalid time as empty text.
    return file.Name + Separator + TimeText(file.Modified) + Separator + QString::number(qMax<qint64>(file.Size, 0));
}

QString UpdateOfferLine(const FtpFileEntry &file)
{
    return file.Name + Separator + TimeText(file.Modified);
}

QList<FtpFileEntry> LocalUpdateFiles(const QString &programDir, bool *unreadable)
{
    QList<FtpFileEntry> files;
    // The folder names are appended directly, so programDir has to end in a slash.
    for (const QString &folder : {programDir, programDir + "Bilder/", programDir + "Dateien/"}) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        if (!dir.isReadable() && unreadable)
            *unreadable = true;
        for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
            files.append({info.fileName(), info.lastModified().toUTC(), info.size()});
    }
    files.append({UpdaterFileName, {}, -1});
    const QDateTime placeholderTime(QDate(2019, 1, 1), QTime(0, 0));
    for (const char *document : {"help_en.pdf", "doku_en.pdf", "parameter_en.pdf"}) {
        const QString name = QLatin1String(document);
        // A name that merely contains the document's name counts as held, such as old_help_en.pdf
        // for help_en.pdf.
        const bool held = std::any_of(files.cbegin(), files.cend(),
                                      [&name](const FtpFileEntry &file) { return file.Name.contains(name); });
        if (!held)
            files.append({name, placeholderTime.toUTC(), 0});
    }
    return files;
}

QList<FtpFileEntry> UpdateOffer(const QList<FtpFileEntry> &server, const QList<FtpFileEntry> &local, bool localUpdater)
{
    QList<FtpFileEntry> offer;
    for (const FtpFileEntry &file : server) {
        bool found = false;
        bool differs = false;
        for (const FtpFileEntry &mine : local) {
            // A name can occur in several of the local folders; one copy with another minute is
            // enough to offer the file, even if an earlier copy matched.
            if (mine.Name != file.Name)
                continue;
            found = true;
            if (Minute(mine.Modified) != Minute(file.Modified)) {
                differs = true;
                break;
            }
        }
        if (!found || differs)
            offer.append(file);
    }
    const auto updates = [](const FtpFileEntry &file) { return file.Name != UpdaterFileName; };
    // An offer of just the updater is dropped either way. One changed file alone is offered with
    // localUpdater set, but without it the count of 1 fails the test.
    const bool enough = localUpdater ? std::any_of(offer.cbegin(), offer.cend(), updates) : offer.size() > 1;
    return enough ? offer : QList<FtpFileEntry>();
}
