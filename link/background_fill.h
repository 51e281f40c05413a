#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The background of pages, groups and windows: a solid colour or a vertical two-point gradient (point 0 at the
// top). It is drawn before the widgets draw themselves, so frames, titles and children stay as they are. Its
// colours carry the program's colour theme and are read back exactly.
class BackgroundFill : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Solid, Gradient };

    // The fill of this name behind the targets; made on first use and owned by the first target.
    static BackgroundFill *Behind(const char *name, const QList<QWidget *> &targets);

    Kind FillKind() const { return FillKindValue; }
    quint32 Color() const { return PlainColor; } // what a solid fill draws
    quint32 Point0() const { return Points[0]; }
    quint32 Point1() const { return Points[1]; }

    void SetSolid(quint32 argb);
    void SetGradient(quint32 plainArgb, quint32 point0, quint32 point1);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BackgroundFill(const char *name, const QList<QWidget *> &targets);
    void Repaint();

    QList<QPointer<QWidget>> Targets;
    Kind FillKindValue = Kind::Solid;
    quint32 PlainColor = 0x00000000;
    quint32 Points[2] = {0x00000000, 0x00000000};
};
