#pragma once

#include <QList>
#include <QString>

#include "services/ftp_listing.h"

// What the self-update compares: the files of the server's update folder with those of the program folder and its
// Bilder and Dateien folders. Times are compared as UTC times to the minute; the texts of the lists only show them.

inline const QString UpdaterFileName = QStringLiteral("VelantorUpdater.exe");

// A row of the server and local lists: name, " | ", the time as regional date-time text in local time (the date
// alone at exactly midnight), " | ", the size; a file without time and size shows only its name and " | ".
QString UpdateListLine(const FtpFileEntry &file);
// A row of the offer: name, " | ", the time's text.
QString UpdateOfferLine(const FtpFileEntry &file);

// The local side: every file of the three folders, then the updater without time (so the server's updater is
// always offered), then for each of help_en.pdf, doku_en.pdf and parameter_en.pdf that no local name holds, a row
// dated 1 January 2019 0:00 local time. unreadable is set when a folder exists but cannot be listed.
QList<FtpFileEntry> LocalUpdateFiles(const QString &programDir, bool *unreadable);

// The server files to offer, in the server's order: those whose name (compared case-sensitively) no local file has,
// and those of which a local file of that name differs in the minute. The files are installed by the updater from
// the server, which the local side never holds in time and so is always offered with them: an offer of a single
// file is none, as it lacks either the updater or anything to update. With an updater of its own (localUpdater)
// the program needs none from the server, and any changed file besides the server's updater is offered.
QList<FtpFileEntry> UpdateOffer(const QList<FtpFileEntry> &server, const QList<FtpFileEntry> &local, bool localUpdater);
