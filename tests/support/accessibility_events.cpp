/*
 * Copies the text and selection events that Qt hands to its update handler into the Events list of
 * the living object. The handler is a plain function without user data, so Record() finds that
 * object through Current, which has to be set for as long as the handler is installed. Applied()
 * then replays the list on a starting text.
 */
#include "accessibility_events.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

AccessibilityEvents *Current = nullptr;

void SetActive(bool active)
{
    // A platform may offer no accessibility support; then nothing is switched.
    if (QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(active);
}

} // namespace

AccessibilityEvents::AccessibilityEvents()
{
    Q_ASSERT(Current == nullptr);
    Current = this;
    SetActive(true);
    QAccessible::installUpdateHandler(Record);
}

AccessibilityEvents::~AccessibilityEvents()
{
    // The handler goes first, so no event can reach Record() once Current is null.
    QAccessible::installUpdateHandler(nullptr);
    SetActive(false);
    Current = nullptr;
}

void AccessibilityEvents::Record(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        Current->Events.append({event->object(), event->type(), inserted->changePosition(), inserted->textInserted()});
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        Current->Events.append({event->object(), event->type(), removed->changePosition(), removed->textRemoved()});
        break;
    }
    case QAccessible::TextSelectionChanged: {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        Current->Events.append(
            {event->object(), event->type(), selection->selectionStart(), QString(), selection->selectionEnd()});
        break;
    }
    default:
        break;
    }
}

qsizetype AccessibilityEvents::Count(QAccessible::Event type) const
{
    return std::count_if(Events.cbegin(), Events.cend(), [type](const Event &event) { return event.Type == type; });
}

QString AccessibilityEvents::Applied(QString text) const
{
    // Replayed in the order recorded, as each position refers to the text after the earlier
    // changes: "ab" with X inserted at 1 gives "aXb", and removing X at 1 gives "ab" again.
    for (const Event &change : Events) {
        if (change.Type == QAccessible::TextInserted) {
            text.insert(change.Position, change.Text);
        } else if (change.Type == QAccessible::TextRemoved) {
            // mid() cuts off at the end of the text, so a removal reaching past it counts as a
            // mismatch.
            if (QStringView(text).mid(change.Position, change.Text.size()) != change.Text)
                return QStringLiteral("removed text not found: ") + change.Text;
            text.remove(change.Position, change.Text.size());
        }
    }
    return text;
}
