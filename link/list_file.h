#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a delivered list file (command lists, the product catalogue): a byte-order mark selects its
// encoding, otherwise it is Windows-1252. Line ends may be CR LF, LF or CR; the end of the last line adds no empty
// line.
QStringList ListFileLines(const QByteArray &bytes);

// The lines of the list file at path; empty for a file that cannot be read.
QStringList ReadListLines(const QString &path);
