#include "workbench/main_window.h"

// Holds the live communication and information values against those of the opened project.
void TForm1::VergleicheRestoreInformation() {}
