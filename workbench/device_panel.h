#pragma once

// Colours the channel indicators of the selected device's panel from its values.
void UpdateKeyLeds();
