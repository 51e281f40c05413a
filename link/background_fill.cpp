/*
 * Draws a fill under widgets by filtering their paint events: the fill is painted first, then the
 * event goes on to the widget, whose own drawing lands on top. The setters store the colours and
 * ask the living targets to update, which brings a paint event back to the filter.
 */
#include "link/background_fill.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

BackgroundFill *BackgroundFill::Behind(const char *name, const QList<QWidget *> &targets)
{
    Q_ASSERT(!targets.isEmpty());
    // An existing fill is returned unchanged, so targets named in a later call are not added to
    // it.
    if (auto *existing = targets.constFirst()->findChild<BackgroundFill *>(name, Qt::FindDirectChildrenOnly))
        return existing;
    return new BackgroundFill(name, targets);
}

BackgroundFill::BackgroundFill(const char *name, const QList<QWidget *> &targets)
    : QObject(targets.constFirst())
{
    setObjectName(name);
    for (QWidget *target : targets) {
        Targets.append(target);
        target->installEventFilter(this);
    }
}

void BackgroundFill::SetSolid(quint32 argb)
{
    FillKindValue = Kind::Solid;
    PlainColor = argb;
    Repaint();
}

void BackgroundFill::SetGradient(quint32 plainArgb, quint32 point0, quint32 point1)
{
    FillKindValue = Kind::Gradient;
    PlainColor = plainArgb;
    Points[0] = point0;
    Points[1] = point1;
    Repaint();
}

void BackgroundFill::Repaint()
{
    for (const QPointer<QWidget> &target : Targets) {
        if (target)
            target->update();
    }
}

bool BackgroundFill::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        auto *target = static_cast<QWidget *>(watched);
        // The painter ends with this block, before the base filter's false lets the widget open
        // its own painter.
        QPainter painter(target);
        if (FillKindValue == Kind::Solid) {
            painter.fillRect(target->rect(), QColor::fromRgba(PlainColor));
        } else {
            QLinearGradient gradient(0, 0, 0, target->height());
            gradient.setColorAt(0, QColor::fromRgba(Points[0]));
            gradient.setColorAt(1, QColor::fromRgba(Points[1]));
            painter.fillRect(target->rect(), gradient);
        }
    }
    return QObject::eventFilter(watched, event);
}
