/*
 * Reads, sets and resets the settings editors, with the text colour as the sole record of an edit;
 * SetEditorText does not touch that mark, so its callers set the colour themselves.
 */
#include "workbench/editor_state.h"

#include <QComboBox>
#include <QLineEdit>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/text_styling.h"

QString EditorText(const QWidget *editor)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(editor))
        return combo->currentText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(editor))
        return edit->text();
    // A widget of another kind reads as empty, and SetEditorText leaves it unchanged.
    return {};
}

bool IsEdited(const QWidget *editor)
{
    return TextColor(editor) == Colours::Red;
}

void MarkEdited(QWidget *editor)
{
    SetTextColor(editor, Colours::Red);
}

void MarkWritten(QWidget *editor)
{
    SetTextColor(editor, Colours::Black);
}

void SetEditorText(QWidget *editor, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setEditText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(text);
}

void EmptyEditor(QWidget *editor)
{
    SetEditorText(editor, QString());
    SetTextColor(editor, Colours::Black);
    SetTag(editor, 0);
}
