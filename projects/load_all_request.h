#pragma once

#include <QString>

class QPushButton;
class TForm1;

// A device-list restore or a settings write runs. Every button that starts a load-all or a restore does nothing
// then, and asks and shows nothing: a load-all would stop and start the bus amid the restore and empty the settings
// editors that the write has still to send, and a second restore would mix its commands into the first.
bool RestoreOrWriteRuns(const TForm1 &form);

// Starts the load-all sequence; marker is the button whose Tag asks for its end action (none for a plain load).
void StartLoadAll(TForm1 &form, QPushButton *marker);

// The start of a button whose work follows a load-all (project save, PDF protocol): the refusals, the customer-data
// rule and question, and the request itself, which sets the marker button's Tag to 1 and starts the sequence. YES to
// the question opens the customer file instead and requests nothing.
void RequestLoadAll(TForm1 &form, QPushButton *marker, const QString &customerQuestion);
