#pragma once

#include <QString>
#include <QStringList>

// The lines of a delivered list file (command lists): a byte-order mark selects its encoding, otherwise it is
// Windows-1252. Line ends may be CR LF or LF; the end of the last line adds no empty line. Empty for a file that
// cannot be read.
QStringList ReadListLines(const QString &path);
