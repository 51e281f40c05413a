/*
 * Turns list rows into CSV lines, lines into file bytes, and a serial number with a time into a
 * file name. A caller gets the lines from one of the two line functions and passes them to
 * ExportFileBytes. Nothing here writes a file.
 */
#include "workbench/list_export.h"

#include <QRegularExpression>

#include "link/regional.h"
#include "link/windows1252.h"

namespace {

const QString NoDevices = QStringLiteral("No devices listed");
const QString FieldSeparator = QStringLiteral(";");

QString CsvField(const QString &field)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[;\"\r\n]"));
    if (!field.contains(needsQuotes))
        return field;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: a;"b" becomes "a;""b""".
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvLineOfRow(const QString &row)
{
    // Matches spaces only, not tabs. A row that starts with a space gives an empty first field.
    static const QRegularExpression blanks(QStringLiteral(" +"));
    QStringList fields = QString(row).replace(blanks, QStringLiteral(" ")).split(u' ');
    for (QString &field : fields)
        field = CsvField(field);
    return fields.join(FieldSeparator);
}

QString FileNameSafe(QString text)
{
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1F\\x7F]"));
    return text.replace(unsafe, QStringLiteral("_"));
}

} // namespace

QStringList DeviceListExportLines(const QStringList &rows)
{
    if (rows.isEmpty())
        return {NoDevices};
    QStringList lines;
    for (const QString &row : rows)
        lines << CsvLineOfRow(row);
    return lines;
}

QStringList ErrorListExportLines(const QList<ErrorSummaryLine> &summary, const QStringList &rows)
{
    if (rows.isEmpty())
        return {NoDevices};
    QStringList lines;
    // Caption E with value 3 gives ";E; ;3". The caption is not quoted, so it must not contain a
    // separator, quote or line break.
    for (const ErrorSummaryLine &line : summary)
        lines << FieldSeparator + line.Caption + QStringLiteral("; ;") + CsvField(line.Value);
    lines << QString();
    return lines + DeviceListExportLines(rows);
}

QByteArray ExportFileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toWindows1252(line) + "\r\n";
    return bytes;
}

QString ExportFileName(const QString &prefix, const QString &serialNo, const QDateTime &now)
{
    static const QRegularExpression separators(QStringLiteral("[:.,]"));
    // The separators go before FileNameSafe runs, so 14:07:09 becomes 140709 and not 14_07_09. The
    // prefix is not filtered.
    QString when = Regional::ShortDate(now.date()) + u'_' + Regional::LongTime(now.time());
    when.remove(separators);
    return prefix + FileNameSafe(serialNo + u'_' + when);
}
