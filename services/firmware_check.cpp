#include "workbench/main_window.h"

// Asks the web for the newest published firmware.
void TForm1::Button46Click() {}
