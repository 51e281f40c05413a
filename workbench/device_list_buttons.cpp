#include "workbench/main_window.h"

// "UPDATE OWD-LIST FROM CONTR.": with Tag 1 it only empties the device lists.
void TForm1::Button20Click() {}
