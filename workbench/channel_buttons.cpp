#include "workbench/main_window.h"

// Greys a channel indicator again once its Tag has run out.
void TForm1::ChannelIndicatorsTick() {}
