#include "workbench/main_window.h"

// Writes a project's device list back into the controller, one device per step.
void TForm1::OwdRestoreStep() {}
