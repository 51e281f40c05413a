/*
 * Keeps small pieces of state on the Qt objects themselves, as a dynamic property, a graphics
 * effect, a widget attribute or a size policy, so callers need no storage beside them.
 */
#include "link/control_state.h"

#include <QGraphicsOpacityEffect>
#include <QVariant>
#include <QWidget>

int Tag(const QObject *control)
{
    // An object that never got the property reads as 0.
    return control->property("Tag").toInt();
}

void SetTag(QObject *control, int value)
{
    control->setProperty("Tag", value);
}

void SetOpacity(QWidget *control, qreal opacity)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(control->graphicsEffect());
    if (opacity >= 1.0) {
        // Qt deletes the removed effect; Opacity then finds none and answers 1.0.
        if (effect)
            control->setGraphicsEffect(nullptr);
    } else {
        if (!effect) {
            effect = new QGraphicsOpacityEffect(control);
            control->setGraphicsEffect(effect);
        }
        effect->setOpacity(opacity);
    }
    control->setAttribute(Qt::WA_TransparentForMouseEvents, opacity <= 0.0);
}

qreal Opacity(const QWidget *control)
{
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(control->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void KeepPlaceWhenHidden(QWidget *control)
{
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}
