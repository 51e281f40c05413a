/*
 * Turns chart lines into CSV text and writes it to record files. Build makes a matching header and
 * row, Create starts a file with the header, and Append passes later rows to RecordFile. Text
 * becomes bytes only at the moment of writing.
 */
#include "recording/chart_record.h"

#include <QDir>
#include <QFile>

#include "link/windows1252.h"
#include "recording/record_file.h"

namespace ChartRecord {

namespace {

constexpr int MaxNameSuffix = 999;

QByteArray RecordLine(const QString &text)
{
    return toWindows1252(text) + "\r\n";
}

void AddGroupColumns(Text &text, int owdNo, const Line &group)
{
    const QString device = "OWD" + QString::number(owdNo);
    text.Header += device + "-Status;" + device + "-ErrorCounter;" + device + "-Article;";
    text.Row += QString::number(group.Status) + u';' + QString::number(group.ErrorCounter) + u';' +
                QString::number(group.Article) + u';';
}

} // namespace

Text Build(const QList<Line> &lines, bool modbus, const QString &date, const QString &time)
{
    Text text{QStringLiteral("Datum;Uhrzeit;"), date + u';' + time + u';'};
    int currentDevice = 0;
    const Line *group = nullptr;
    for (const Line &line : lines) {
        // A new device closes the group before it, ahead of the new line's own column. Devices 3,
        // 3, 0, 5 give three line columns, the OWD3 status columns, one line column, then those of
        // OWD5. The status values come from the group's first line.
        if (modbus && line.OwdNo > 0 && line.OwdNo != currentDevice) {
            if (group)
                AddGroupColumns(text, currentDevice, *group);
            currentDevice = line.OwdNo;
            group = &line;
        }
        text.Header += line.Name + u';';
        text.Row += line.Value + u';';
    }
    // The loop closes a group only when another starts, so the last one is still open here.
    if (group)
        AddGroupColumns(text, currentDevice, *group);
    return text;
}

QString FileName(const QDateTime &start)
{
    return start.toString(QStringLiteral("yyyyMMdd_HHmmss")) + ".csv";
}

QString Create(const QString &folder, const QString &name, const QString &header, QString *errorText)
{
    // Cuts off ".csv", so name must end in a four-character extension.
    const QString stem = name.chopped(4);
    for (int suffix = 0; suffix <= MaxNameSuffix; ++suffix) {
        const QString candidate = suffix == 0 ? name : stem + '_' + QString::number(suffix) + ".csv";
        QFile file(QDir(folder).filePath(candidate));
        if (file.exists())
            continue;
        // NewOnly makes the open fail if the file has appeared since the check, instead of
        // truncating it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *errorText = file.errorString();
            return {};
        }
        const QByteArray bytes = RecordLine(header);
        // The flush brings out write errors still hidden by buffering; a partly written file is
        // then removed.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            *errorText = file.errorString();
            file.close();
            file.remove();
            return {};
        }
        return candidate;
    }
    *errorText = QStringLiteral("no free file name");
    return {};
}

bool Append(const QString &path, const Text &record, QString *errorText)
{
    return RecordFile::Append(path, RecordLine(record.Header), RecordLine(record.Row), errorText);
}

} // namespace ChartRecord
