#pragma once

class QWidget;

// Places a window centred over the main window: left = main left + main width / 2 - own width / 2 (rounded), top
// likewise with the heights.
void CentreOverMainWindow(QWidget *window);
