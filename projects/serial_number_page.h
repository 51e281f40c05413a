#pragma once

#include "projects/serial_number_file.h"

class TForm1;

// What the INTERN page shows and asks of the central serial-number file.

// The last serial this station took from the central file for the article; 0 when it took none for it.
int OwnLastSerial(const TForm1 &form, const QString &articleNo);
// The chosen article's last serial: kept as LastSerialNumber and, with automatic serial numbers, shown together with
// the proposal, the next serial above both last and this station's own last one ("---" when there is none).
void ShowLastSerial(TForm1 &form, const QString &articleNo, int last);
// The file's number for the article cannot be used, so nothing is proposed.
void ShowUnreadable(const SerialNumberFile &file, const QString &articleNo);
// A serial the operator chose, stored under the rules for it: the next one at once, a higher one once the operator
// confirmed it.
SerialNumberFile::Result StoreChosenSerial(const SerialNumberFile &file, const QString &articleNo, int serial);
// Tells the operator why a serial was not stored; nothing for a stored one or for a higher one the operator
// declined.
void ShowNotStored(const SerialNumberFile &file, const QString &articleNo, int serial,
                   const SerialNumberFile::Result &result);
