#pragma once

#include <QtGlobal>

class QObject;
class QWidget;

// The integer Tag that handlers and sequences keep on a control (request markers, countdowns).
int Tag(const QObject *control);
void SetTag(QObject *control, int value);

// Opacity 0 keeps the control's place in the layout but makes it unseen and not clickable.
void SetOpacity(QWidget *control, qreal opacity);
qreal Opacity(const QWidget *control);

// A control that is hidden and shown again keeps its place in the layout meanwhile, so that the controls around it
// do not move under the pointer.
void KeepPlaceWhenHidden(QWidget *control);
