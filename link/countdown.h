#pragma once

class QObject;

// A countdown above 0 is decreased once per timer tick; its action belongs to the tick in which it reaches 0.
// A value of 0 or below does nothing. Both return true in the tick of the action.
bool CountDown(int &value);
// The same for the Tag of a control.
bool CountDownTag(QObject *control);
