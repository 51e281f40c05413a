#include "link/number_text.h"

#include <algorithm>

std::optional<int> WholeNumber(const QString &text)
{
    // toInt would also take blanks around the digits, and it stops reading at a NUL: "12\0=3" would read as 12.
    const bool signed_ = text.startsWith(u'-') || text.startsWith(u'+');
    if (!IsDigits(signed_ ? text.mid(1) : text))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int NumberOr(const QString &text, int fallback)
{
    return WholeNumber(text).value_or(fallback);
}

bool IsDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
