#pragma once

#include <QString>

// A value typed or pasted by the user as it may stand in a command line: without control characters, since a
// line break inside would end the command early and send the rest as a command of its own.
QString CommandValue(const QString &text);
