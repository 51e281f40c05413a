#include "workbench/main_window.h"

// Removes the analog-input value tiles.
void TForm1::AlleFramesLoeschen() {}
// Shows a value on the tile of an analog input, creating the tile on the input's first value.
void TForm1::FramesAktualisieren(const QString &sensorNo, const QString &value) {}
