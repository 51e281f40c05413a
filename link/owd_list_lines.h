#pragma once

#include <QString>

// Rows of the device lists as the controller's list replies give them: the reply without its keyword, every "|"
// turned into two blanks, cut to 60 characters. Fields are therefore two blanks apart (an empty field leaves
// four): "_OWD" and the device number, the 16-character ROM id ("FFFFFFFFFFFFFFFF" for a free position), a third
// field nobody interprets, the article number (maybe with "DS" in front, 0 for none), the name (maybe with
// single blanks).

// A device-list row from a reply beginning with "LST|".
QString OwdListLine(const QString &replyLine);

// An error-list row from a reply beginning with "LSTE1|".
QString OwdErrorLine(const QString &replyLine);

// The device number of a device-list row (the text between "_OWD" and the next blank), 0 when it is none.
int OwdListLineDeviceNo(const QString &row);
