#pragma once

#include <QString>

// Command texts typed or picked on the DATA/DEBUG command line and in the debug console's command rows.

// A line of a prepared command list is a command, optionally followed by a blank and a description that begins with
// "[" or "(": what comes from the first "[" on, then from the first "(" on, then from the first blank on is cut off,
// so that the command alone is left. A text without "[" and "(" is returned as it is.
QString ListLineCommand(const QString &text);

// The text as it goes to the controller: without any blank, LF or CR (commands are comma-separated fields).
QString CommandToSend(const QString &text);
