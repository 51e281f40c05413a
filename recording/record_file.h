#pragma once

#include <QByteArray>
#include <QString>

// Record files (the chart records, the debug console's record) grow by whole lines. Each write opens the file,
// appends and closes it again, so nothing is held open between records. A write that stops part-way, as on a full
// disk, is cut back to where the file ended before it: otherwise the next record would continue the broken line and
// shift its columns. Only this write's own bytes are cut: another writer (a second instance recording into the same
// file) appends under the same lock, and a file that changed otherwise is left as it is.
namespace RecordFile {

// Appends lines (each ending in CR LF) to the file at path, which is made when missing; header goes before them
// when the file is empty. False with the reason when they could not all be written: the file is then as it was,
// unless the reason also says that the part written could not be removed.
bool Append(const QString &path, const QByteArray &header, const QByteArray &lines, QString *errorText);

} // namespace RecordFile
