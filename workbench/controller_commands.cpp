/*
 * Checks a typed height and formats a time or date as command text, keeping no state between
 * calls.
 */
#include "workbench/controller_commands.h"

#include "link/number_text.h"

namespace {

constexpr int HeightMax = 65535;
constexpr int HeightWidth = 5;

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

} // namespace

HeightValue CheckHeight(const QString &text)
{
    if (!IsDigits(text))
        return {HeightValue::NotANumber, {}};
    // Leading zeros do not count, so any number of digits is judged by its value without overflowing.
    QString digits = text;
    // One digit is always kept, so "000" becomes "0".
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    // The length is judged first, so toInt sees at most five digits and cannot overflow.
    if (digits.size() > HeightWidth || digits.toInt() > HeightMax)
        return {HeightValue::TooLarge, {}};
    // "0000123" is longer than five characters, so "123" is sent.
    return {HeightValue::Valid, text.size() <= HeightWidth ? text : digits};
}

QString TimeCommand(const QTime &time)
{
    return "set,sys,time," + TwoDigits(time.hour()) + ":" + TwoDigits(time.minute()) + ":" + TwoDigits(time.second());
}

QString DateCommand(const QDate &date)
{
    // 2024 gives "24"; TwoDigits only pads, so 1999 stays "1999".
    const int year = date.year() > 2000 ? date.year() - 2000 : date.year();
    return "set,sys,date," + TwoDigits(date.day()) + "." + TwoDigits(date.month()) + "." + TwoDigits(year);
}
