#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "link/message_dialog.h"
#include "workbench/list_rows.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// The text a named control of the main window shows, whatever its kind, so tables can name controls by name.
inline QString ShownText(const QString &name)
{
    QWidget *control = Form1->findChild<QWidget *>(name);
    if (!control)
        return "<no control " + name + ">";
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    if (auto *spin = qobject_cast<QSpinBox *>(control))
        return QString::number(spin->value());
    return "<no text in " + name + ">";
}

// The messages the message window has shown, each as "caption: text".
inline QStringList ShownMessages()
{
    QStringList shown;
    for (const TForm7::ShownMessage &message : std::as_const(Form7->Shown))
        shown << message.Caption + ": " + message.Text;
    return shown;
}
