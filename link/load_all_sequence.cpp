#include "workbench/main_window.h"

// Loads everything from the controller before a project save, a PDF protocol or a support mail.
void TForm1::LoadAllStep() {}
