#include "workbench/main_window.h"

// "LOAD FROM CONTROLLER": with Tag 1 it only empties the settings editors.
void TForm1::Button17Click() {}
