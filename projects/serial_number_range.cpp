#include "projects/serial_number_range.h"

#include <QRegularExpression>

#include "link/number_text.h"

namespace {

// The value of a decimal number of any length, when it lies in the serial range; the digits are counted, never
// converted beyond it.
std::optional<int> InRange(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    if (digits.size() > 5)
        return std::nullopt;
    return digits.toInt();
}

} // namespace

bool IsSerialNo(const QString &text)
{
    return text.size() <= 5 && StoredSerial(text).value_or(0) > 0;
}

std::optional<int> StoredSerial(const QString &value)
{
    if (!IsDigits(value))
        return std::nullopt;
    return InRange(value);
}

std::optional<int> SerialAfter(int last)
{
    if (last < 0 || last >= HighestSerial)
        return std::nullopt;
    return last + 1;
}

std::optional<int> SerialAfterTyped(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)([0-9]+)$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 1;
    const std::optional<int> typed = InRange(match.capturedView(2));
    if (!typed || (match.capturedView(1) == u"-" && *typed != 0))
        return std::nullopt;
    return SerialAfter(*typed);
}
