#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Chart records: CSV lines with ";" after every field, Windows-1252 text, CR LF. The first line of a file is the
// header "Datum;Uhrzeit;" and one column per active chart line; with MODBUS each device's status, error counter
// and article columns follow its group of lines.
namespace ChartRecord {

// What one active chart line gives a record.
struct Line
{
    QString Name;  // source and channel, as "OWD3_2"
    QString Value; // the decimal value, empty when the line has none
    int OwdNo = 0; // the device of its last MODBUS data, 0 for none
    qint32 Status = 0;
    qint32 ErrorCounter = 0;
    qint32 Article = 0;
};

struct Text
{
    QString Header;
    QString Row;
};

// Header and row are built by one walk over the lines, so their columns always agree. A line whose device differs
// from the current one starts a device group; a line without MODBUS data joins the group before it.
Text Build(const QList<Line> &lines, bool modbus, const QString &date, const QString &time);

// "yyyyMMdd_hhmmss.csv" of the time the file is started.
QString FileName(const QDateTime &start);

// Creates the file with the header as its only line, never over an existing one: a name that is taken gets "_1",
// "_2" ... before ".csv". The name used, or empty on failure with the reason in errorText.
QString Create(const QString &folder, const QString &name, const QString &header, QString *errorText);

// Appends the record's row, whole or not at all (a file found missing or empty gets the header first); false with the
// reason when it could not be written.
bool Append(const QString &path, const Text &record, QString *errorText);

} // namespace ChartRecord
