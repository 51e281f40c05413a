#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

// Switches the accessibility layer on, as a screen reader does when it starts, and records the text and selection
// changes that widgets announce while this lives. With nobody listening Qt drops announcements before any handler
// sees them, so a test cannot see them otherwise. One at a time.
class AccessibilityEvents
{
public:
    struct Event
    {
        QPointer<QObject> Object;
        QAccessible::Event Type;
        int Position; // where the text changed, or where the selection starts
        QString Text; // the text inserted or removed
        int End = 0;  // where the selection ends
    };

    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents &) = delete;
    AccessibilityEvents &operator=(const AccessibilityEvents &) = delete;

    QList<Event> Events;

    qsizetype Count(QAccessible::Event type) const;
    // The text a listener holds after it applied the recorded changes to text; a removal that does not match the
    // text it holds there gives a note of it instead.
    QString Applied(QString text) const;

private:
    static void Record(QAccessibleEvent *event);
};
