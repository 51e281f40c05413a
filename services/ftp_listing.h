#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// Rules for the machine-readable listing lines (MLSD: facts such as "type=file;size=12;", a blank, the name).

// The lines of a listing as the server sent it: UTF-8, each ended by LF or CR LF; empty lines are dropped.
QStringList ListingLines(const QByteArray &listing);

// A server name that may stand for a file or folder of its own: not empty, and without "/", "\", ".." or a control
// character, so that it never reaches outside the folder it is written to and is stored under the name listed.
bool IsBaseName(const QString &name);

// A line of the firmware folders, classified by what its text holds: "type=dir" (or "Type=dir") is a folder,
// "type=file" (or "Type=file") with "." and one of the extensions anywhere in the line (case-sensitive, so ".bin"
// also finds ".bin1" and "x.bin.old") is a file. The name is the text after the first "; ", at most 255
// characters. Every other line, the entries of the folder itself and of its parent included, and every name that
// is no base name, is skipped.
struct FirmwareListEntry
{
    enum class Kind { Skip, Directory, File };
    Kind EntryKind = Kind::Skip;
    QString Name;
};
FirmwareListEntry ClassifyFirmwareLine(const QString &line, const QStringList &extensions);

// A file entry of the update folder: its facts read properly (names case-insensitive, time in UTC).
struct FtpFileEntry
{
    QString Name;
    QDateTime Modified; // UTC; invalid when the server gave no time
    qint64 Size = -1;   // -1 when the server gave no size
};
// The file of a line; none for folders, other entries, malformed lines and names that are no base names.
std::optional<FtpFileEntry> ParseFileEntry(const QString &line);
