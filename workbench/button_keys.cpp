/*
 * Presses the focused push button on Enter or Return through one application-wide event filter,
 * which sees key presses before their target widget does.
 */
#include "workbench/button_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

class ButtonKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        // A dialog's own buttons (autoDefault) already take Enter; the others are pressed here.
        if (button == nullptr || button->autoDefault() || !button->isEnabled())
            return false;
        // Returning true ends the event here, so the button itself never sees the key.
        button->click();
        return true;
    }
};

} // namespace

void InstallButtonKeys()
{
    // Turns null when qApp deletes its child, the filter, so a later application object gets a new
    // one.
    static QPointer<ButtonKeys> keys;
    if (keys != nullptr || qApp == nullptr)
        return;
    keys = new ButtonKeys(qApp);
    qApp->installEventFilter(keys);
}
