#pragma once

#include <QString>

// The value a reply row takes: at most width characters right after the first "|" of the whole line, not
// after the row's keyword, so "_HW|1.0|_FW|V1.2_3" gives the firmware row "1.0|_FW|V1.2_3" too. Empty when the
// line holds no "|".
QString ReplyValue(const QString &line, int width);

// How a switch setting is shown: "OFF" for a value that reads as 0, "ON" for anything else, also for a value
// that is no number.
QString SwitchText(const QString &value);
