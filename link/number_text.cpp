#include "link/number_text.h"

int NumberOr(const QString &text, int fallback)
{
    // toInt would also take blanks around the digits.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return fallback;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : fallback;
}
