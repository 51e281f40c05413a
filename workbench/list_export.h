#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The CSV exports of the device list and the error list: Windows-1252 text, CR LF after every line, no header
// row; fields separated by ";".

// One line per list row, every run of blanks in the row separating two fields; a field holding ";", a quote or a
// line break is quoted, with its quotes doubled. An empty list gives the single line "No devices listed".
QStringList DeviceListExportLines(const QStringList &rows);

// Summary value of the error list: its caption and the text shown beside it.
struct ErrorSummaryLine
{
    QString Caption;
    QString Value;
};

// The three summary lines, an empty line and one line per row; an empty list gives only "No devices listed".
QStringList ErrorListExportLines(const QList<ErrorSummaryLine> &summary, const QStringList &rows);

QByteArray ExportFileBytes(const QStringList &lines);

// prefix + serial number + "_" + date and time without ":", "." and ","; a character that could not stand in a
// file name (a path separator, a wildcard, a control character) becomes "_".
QString ExportFileName(const QString &prefix, const QString &serialNo, const QDateTime &now);
