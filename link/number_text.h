#pragma once

#include <QString>

// The decimal whole number that text holds (an optional sign and digits, nothing around them), or fallback for
// any other text, the empty one included.
int NumberOr(const QString &text, int fallback);
