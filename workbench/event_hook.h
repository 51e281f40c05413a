#pragma once

#include <QEvent>
#include <functional>

class QObject;

// Runs handler for every event of the given type that control receives, before the control itself; returning
// true keeps the event from the control. The hook lives as long as the control.
void OnEvent(QObject *control, QEvent::Type type, std::function<bool(QEvent *event)> handler);
