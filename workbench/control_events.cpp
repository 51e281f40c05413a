#include "workbench/control_events.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Runs a handler for one kind of event of the watched objects and lets the event go on.
class EventHandler : public QObject
{
public:
    EventHandler(QObject *owner, QEvent::Type type, std::function<void(QEvent *)> handler)
        : QObject(owner)
        , Type(type)
        , Handler(std::move(handler))
    {}

    void Watch(QObject *watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == Type)
            Handler(event);
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type Type;
    std::function<void(QEvent *)> Handler;
};

// A combo box passes its key events to its line edit directly (past the filters), so watching both reports each
// key exactly once.
void WatchWithLineEdit(EventHandler *handler, QWidget *control)
{
    handler->Watch(control);
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        handler->Watch(combo->lineEdit());
}

} // namespace

void OnKeyRelease(QWidget *control, std::function<void(int key)> handler)
{
    auto *filter = new EventHandler(control, QEvent::KeyRelease, [handler = std::move(handler)](QEvent *event) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            handler(key->key());
    });
    WatchWithLineEdit(filter, control);
}

void OnMousePress(QWidget *control, std::function<void()> handler)
{
    auto *filter =
        new EventHandler(control, QEvent::MouseButtonPress, [handler = std::move(handler)](QEvent *) { handler(); });
    WatchWithLineEdit(filter, control);
}

void OnPopupClosed(QComboBox *combo, std::function<void()> handler)
{
    // The list lies in a container window of its own, which is hidden when the list closes.
    auto *filter = new EventHandler(combo, QEvent::Hide, [handler = std::move(handler)](QEvent *) { handler(); });
    filter->Watch(combo->view()->parentWidget());
}

void OnClick(QWidget *control, std::function<void()> handler)
{
    auto *filter =
        new EventHandler(control, QEvent::MouseButtonRelease, [control, handler = std::move(handler)](QEvent *event) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && control->rect().contains(mouse->position().toPoint()))
                handler();
        });
    filter->Watch(control);
}
