#include "workbench/main_window.h"

// Shows a value on the tile of an analog input, creating the tile on the input's first value.
void TForm1::FramesAktualisieren(const QString &sensorNo, const QString &value) {}
