#include "workbench/main_window.h"

// Connection display, countdowns and delayed actions, once a second.
void TForm1::Timer1Timer() {}

// Connect sequence, polling of the controller's input and the timed sequences, every 100 ms.
void TForm1::Timer2Timer() {}
