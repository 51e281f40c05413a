#include "workbench/main_window.h"

// Activation of the pages that show a documentation viewer.
void TForm1::MyTabItem3Click() {}
void TForm1::MyTabItem7Click() {}
void TForm1::MyTabItem10Click() {}
void TForm1::MyTabItem19Click() {}
