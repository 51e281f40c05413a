#include "workbench/main_window.h"

// Holds the live communication and information values against those of the opened project.
void TForm1::VergleicheRestoreInformation() {}

// Colours the settings that differ from the opened project.
void TForm1::VergleicheFileConttrollerSettings() {}
