#pragma once

#include <QString>

class QWidget;

// The settings editors are combo edits, the KAL ALARM field a line edit; these read and reset either kind. The
// text colour carries the state: red for a value edited and not yet written, black for one loaded or written.

QString EditorText(const QWidget *editor);
bool IsEdited(const QWidget *editor);
void MarkEdited(QWidget *editor);
void MarkWritten(QWidget *editor);
// The text of either kind of editor, its colour left as it is.
void SetEditorText(QWidget *editor, const QString &text);

// Empty and black, with no re-check pending: the editor waits for the controller's value.
void EmptyEditor(QWidget *editor);
