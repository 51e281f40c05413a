#include "workbench/main_window.h"

// Interprets one reply line of the controller.
void TForm1::BefehlAuswerten(const QString &) {}
