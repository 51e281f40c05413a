#include "workbench/main_window.h"

// Builds and sends the support mail; the support-mail area fills it.
void TForm1::SendSupportmail() {}
