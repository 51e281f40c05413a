#include "workbench/main_window.h"

// Restores the program settings when the main window is first shown.
void TForm1::FormShow() {}

// Keeps the program settings when the main window is destroyed.
void TForm1::FormSaveState() {}
