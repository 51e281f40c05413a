#include "workbench/control_events.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

class EventHook : public QObject
{
public:
    EventHook(QObject *control, QEvent::Type type, std::function<bool(QEvent *)> handler)
        : QObject(control)
        , Type(type)
        , Handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == Type && Handler(event); }

private:
    QEvent::Type Type;
    std::function<bool(QEvent *)> Handler;
};

// Runs the handler and lets the event go on to the control.
void Observe(QObject *control, QEvent::Type type, const std::function<void(QEvent *)> &handler)
{
    OnEvent(control, type, [handler](QEvent *event) {
        handler(event);
        return false;
    });
}

// A combo box passes its key events to its line edit directly (past the filters), so watching both reports each
// key exactly once.
void ObserveWithLineEdit(QWidget *control, QEvent::Type type, const std::function<void(QEvent *)> &handler)
{
    Observe(control, type, handler);
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        Observe(combo->lineEdit(), type, handler);
}

} // namespace

void OnEvent(QObject *control, QEvent::Type type, std::function<bool(QEvent *event)> handler)
{
    new EventHook(control, type, std::move(handler));
}

void OnKeyPress(QWidget *control, std::function<void(int key)> handler)
{
    Observe(control, QEvent::KeyPress,
            [handler = std::move(handler)](QEvent *event) { handler(static_cast<QKeyEvent *>(event)->key()); });
}

void OnKeyRelease(QWidget *control, std::function<void(int key)> handler)
{
    ObserveWithLineEdit(control, QEvent::KeyRelease, [handler = std::move(handler)](QEvent *event) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            handler(key->key());
    });
}

void OnMousePress(QWidget *control, std::function<void()> handler)
{
    ObserveWithLineEdit(control, QEvent::MouseButtonPress, [handler = std::move(handler)](QEvent *) { handler(); });
}

void OnPopupClosed(QComboBox *combo, std::function<void()> handler)
{
    // The list lies in a container window of its own, which is hidden when the list closes.
    Observe(combo->view()->parentWidget(), QEvent::Hide, [handler = std::move(handler)](QEvent *) { handler(); });
}

void OnClick(QWidget *control, std::function<void()> handler)
{
    Observe(control, QEvent::MouseButtonRelease, [control, handler](QEvent *event) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && control->rect().contains(mouse->position().toPoint()))
            handler();
    });
    // The keyboard reaches it with Tab and runs it with Enter or Space, like a button; a dotted frame shows the
    // focus (a frame of the same width is always there, so that the text does not move).
    if (control->focusPolicy() == Qt::NoFocus)
        control->setFocusPolicy(Qt::TabFocus);
    control->setProperty("keyboardLink", true);
    control->setStyleSheet(
        QStringLiteral("*[keyboardLink=\"true\"] { border: 1px solid transparent; }"
                       "*[keyboardLink=\"true\"]:focus { border: 1px dotted palette(window-text); }"));
    Observe(control, QEvent::KeyPress, [handler = std::move(handler)](QEvent *event) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            handler();
    });
}
