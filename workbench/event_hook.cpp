/*
 * Lets a function handle one type of event of a control, through an event filter object.
 */
#include "workbench/event_hook.h"

#include <QObject>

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
    // Events of other types pass on without a call to the handler.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == Type && Handler(event); }

private:
    QEvent::Type Type;
    std::function<bool(QEvent *)> Handler;
};

} // namespace

void OnEvent(QObject *control, QEvent::Type type, std::function<bool(QEvent *event)> handler)
{
    // The control is the hook's parent and deletes it, so the pointer need not be kept.
    new EventHook(control, type, std::move(handler));
}
