#include "workbench/main_window.h"

// Empties the device page and asks the controller for its device list.
void TForm1::Button20Click() {}
