#include "workbench/main_window.h"

// Activation of CONTROLLER, 1-WIRE/OWD and DATA/DEBUG when their tab is chosen.
void TForm1::MyTabItem2Click() {}
void TForm1::MyTabItem5Click() {}
void TForm1::MyTabItem8Click() {}
