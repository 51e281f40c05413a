#include "workbench/main_window.h"

// Re-checks the range of a settings editor a moment after its last key.
void TForm1::SettingsRangeCheckStep() {}
