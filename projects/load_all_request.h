#pragma once

#include <QString>

class QPushButton;
class TForm1;

// The start of a button whose work follows a load-all (project save, PDF protocol): the refusal while nothing can
// be loaded, the customer-data rule and question, and the request itself, which sets the marker button's Tag to 1
// and starts the sequence. YES to the question opens the customer file instead and requests nothing.
void RequestLoadAll(TForm1 &form, QPushButton *marker, const QString &customerQuestion);
