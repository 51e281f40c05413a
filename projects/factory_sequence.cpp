#include "workbench/main_window.h"

// Steps of the factory programming sequence, every 200 ms while it runs.
void TForm1::Timer3Timer() {}
