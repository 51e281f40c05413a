#include "workbench/focus_window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

TForm3::TForm3()
{
    setObjectName("Form3");
    setWindowTitle("dummy");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    resize(50, 20);
}

void TForm3::MoveFocus()
{
    // Window-manager focus changes are asynchronous (and absent offscreen), so the pending edit is committed
    // explicitly before the focus is taken away.
    QWidget *editing = QApplication::focusWidget();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editing))
        spin->interpretText();
    if (auto *combo = qobject_cast<QComboBox *>(editing); combo && combo->lineEdit())
        editing = combo->lineEdit();
    if (editing)
        editing->clearFocus();
    show();
    close();
}
