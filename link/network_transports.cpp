#include "workbench/main_window.h"

// Closes the TCP connection to the controller.
void TForm1::TcpDisconnect() {}
