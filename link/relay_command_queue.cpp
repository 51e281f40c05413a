#include "workbench/main_window.h"

// Sends the command lines that relay clients queued, in arrival order.
void TForm1::RelayQueueStep() {}
