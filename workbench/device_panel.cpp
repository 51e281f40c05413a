#include "workbench/device_panel.h"

void UpdateKeyLeds() {}
