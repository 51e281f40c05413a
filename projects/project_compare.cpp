#include "workbench/main_window.h"

// Colours the controller's information that differs from the opened project.
void TForm1::VergleicheRestoreInformation() {}
