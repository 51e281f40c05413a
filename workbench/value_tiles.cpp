#include "workbench/main_window.h"

// Removes the analog-input value tiles.
void TForm1::AlleFramesLoeschen() {}
