/*
 * Cuts the texts of the INTERN page down to the values the controller is given, checks them before
 * a SET and compares them with what came back. Both directions use the same cutting functions, so
 * written and read values meet in one form.
 */
#include "projects/factory_entries.h"

#include <optional>

#include "link/number_text.h"
#include "projects/serial_number_range.h"

namespace {

bool IsNonZeroNumber(const QString &text)
{
    // Text that is no number falls back to 0 and is refused like a real 0.
    return NumberOr(text, 0) != 0;
}

bool ProductionYearAccepted(const QString &year)
{
    const int value = NumberOr(year, 0);
    return value >= 10 && value <= 40;
}

bool SameNumber(const QString &a, const QString &b)
{
    const std::optional<int> first = WholeNumber(a);
    // Without the test of first, two unreadable texts would both be nullopt and count as equal.
    return first && first == WholeNumber(b);
}

bool HoldsValue(const QString &field)
{
    return !field.isEmpty() && field != u"-";
}

} // namespace

QString ArticleNoOfEntry(const QString &entry)
{
    const qsizetype blank = entry.indexOf(u' ');
    // "4711 Controller" gives "4711"; a leading blank gives empty text.
    return blank < 0 ? QString() : entry.left(blank);
}

QString HardwareVersionOfEntry(const QString &entry)
{
    QString version = entry;
    version.remove(u'.').remove(u'V');
    const qsizetype blank = version.indexOf(u' ');
    return blank < 0 ? version : version.left(blank);
}

std::variant<FactoryValues, QString> TakeFactoryValues(const FactoryWriteColumn &written)
{
    // The checks below see the values already cut, exactly as they are returned for sending.
    FactoryValues values{ArticleNoOfEntry(written.ArticleEntry), written.Serial, written.Year.left(5),
                         HardwareVersionOfEntry(written.HardwareEntry)};
    if (!IsNonZeroNumber(values.ArticleNo))
        return QStringLiteral("WRONG ARTICLE NO!");
    if (!IsSerialNo(values.SerialNo))
        return QStringLiteral("WRONG SERIAL NO!");
    if (!ProductionYearAccepted(values.Year))
        return QStringLiteral("THE PRODUCTION DATE MUST BE BETWEEN 10 and 40!");
    if (written.HardwareEntry.isEmpty() || !IsNonZeroNumber(values.HardwareVersion))
        return QStringLiteral("WRONG HARDWAREVERSION!");
    return values;
}

bool ReadBackEqual(const FactoryWriteColumn &written, const FactoryReadColumn &read)
{
    for (const QString &field : {read.Article, read.Serial, read.Year, read.Hardware}) {
        if (!HoldsValue(field))
            return false;
    }
    // The hardware version is cut on both sides, so a reported "12" matches the entry "V1.2
    // (2021)".
    return read.Article == ArticleNoOfEntry(written.ArticleEntry) && SameNumber(read.Serial, written.Serial) &&
           SameNumber(read.Year, written.Year) &&
           SameNumber(HardwareVersionOfEntry(read.Hardware), HardwareVersionOfEntry(written.HardwareEntry));
}
