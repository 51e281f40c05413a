#include "workbench/main_window.h"

// Starts the boot-loader transfer once its start countdown ran out.
void TForm1::StartFirmwareTransfer() {}

// Shows the transfer's status text and progress on the firmware group.
void TForm1::ShowBootStatus() {}
