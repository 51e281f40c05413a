#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <functional>

class QComboBox;

// Handlers for events that the Qt controls do not signal. Each handler lives as long as its control. For a combo
// edit the events of its line edit count as the combo's: whichever of the two has the focus reports a key once.

// Every event of the given type that control receives, before the control itself; returning true keeps the event
// from the control.
void OnEvent(QObject *control, QEvent::Type type, std::function<bool(QEvent *event)> handler);
// Every key press (auto-repeats included), with the Qt key code. A combo edit holds the focus for its line edit, so
// typed keys reach the combo first; a key the line edit leaves (Enter) comes back to the combo, and counts once.
void OnKeyPress(QWidget *control, std::function<void(int key)> handler);
// Every key release, with the Qt key code.
void OnKeyRelease(QWidget *control, std::function<void(int key)> handler);
// A mouse press, before the control itself reacts to it.
void OnMousePress(QWidget *control, std::function<void()> handler);
// The drop-down list closed, whether or not a value was chosen.
void OnPopupClosed(QComboBox *combo, std::function<void()> handler);
// A left-button click on a control without a click signal (a text used as a link), or Enter or Space while it has
// the keyboard focus, which it then takes with Tab.
void OnClick(QWidget *control, std::function<void()> handler);

// A handler method of the receiver, run on each click of the button.
template <typename Receiver> void OnClicked(QAbstractButton *button, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, receiver, [receiver, handler] { (receiver->*handler)(); });
}
