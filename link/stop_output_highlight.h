#pragma once

class QCheckBox;
class QLayout;
class Rectangle;

// "STOP SCREEN OUTPUT" boxes blink while ticked, so a stopped memo is not mistaken for a silent controller.

// A layout cell with the highlight lying behind the box; the highlight starts unseen.
QLayout *HighlightBehind(QCheckBox *box, Rectangle *highlight);

// One second of the blink: a ticked box alternates between a red caption over the shown highlight and a black
// caption without it; an unticked box that was left red turns black and its highlight goes.
void BlinkStopOutput(QCheckBox *box, Rectangle *highlight);
