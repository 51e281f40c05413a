#include "workbench/main_window.h"

// The protocol PDF's file choice, conversion and opening; the protocol area fills it.
void TForm1::CreatePDF() {}
