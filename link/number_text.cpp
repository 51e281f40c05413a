#include "link/number_text.h"

std::optional<int> WholeNumber(const QString &text)
{
    // toInt would also take blanks around the digits.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int NumberOr(const QString &text, int fallback)
{
    return WholeNumber(text).value_or(fallback);
}
