#include "workbench/main_window.h"

// Writes the changed settings editors to the controller, one per step.
void TForm1::SettingsWriteStep() {}
