#pragma once

class QWidget;

// Places a window centred in the primary screen's work area.
void CentreOnScreen(QWidget *window);

// Places a window centred over the main window: left = main left + main width / 2 - own width / 2 (rounded), top
// likewise with the heights.
void CentreOverMainWindow(QWidget *window);

class QRect;
class QSize;

// The main window's size at a start without saved bounds: the designed size, made smaller where the screen's work
// area (less room for the frame the window manager adds) cannot hold it, never below the minimum. A 1366 x 768
// laptop would otherwise show the bottom row of every page below the screen's edge.
QSize FirstStartSize(const QSize &designed, const QSize &minimum, const QRect &workArea);
