#pragma once

#include <QString>
#include <optional>

// The decimal whole number that text holds (an optional sign and digits, nothing around them), or nothing for any
// other text, the empty one included.
std::optional<int> WholeNumber(const QString &text);
// The same, with fallback for any other text.
int NumberOr(const QString &text, int fallback);
// Whether text is one or more decimal digits and nothing else (no sign, no blank).
bool IsDigits(const QString &text);
