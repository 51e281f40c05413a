#pragma once

#include <QByteArray>
#include <QString>

// Record files (the chart records, the debug console's record) grow by whole lines. Each write opens the file,
// appends and closes it again, so nothing is held open between records. A write that stops part-way, as on a full
// disk, is cut back to where the file ended before it: otherwise the next record would continue the broken line and
// shift its columns.
namespace RecordFile {

// Appends lines (each ending in CR LF) to the file at path, which is made when missing; header goes before them
// when the file is empty. False with the reason when they could not all be written: the file is then as it was.
bool Append(const QString &path, const QByteArray &header, const QByteArray &lines, QString *errorText);

} // namespace RecordFile
