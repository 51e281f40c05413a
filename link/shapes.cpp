/*
 * Draws the coloured circles and rectangles. A setter stores a new colour and asks Qt for a
 * repaint, which later runs paintEvent with the stored colours; an unchanged colour causes no
 * repaint.
 */
#include "link/shapes.h"

#include <QPainter>

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{}

void Shape::SetFill(quint32 argb)
{
    if (FillColor == argb)
        return;
    FillColor = argb;
    update();
}

void Shape::SetStroke(quint32 argb)
{
    if (StrokeColor == argb)
        return;
    StrokeColor = argb;
    update();
}

Circle::Circle(QWidget *parent, int diameter)
    : Shape(parent)
{
    setFixedSize(diameter, diameter);
}

void Circle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor::fromRgba(StrokeColor));
    painter.setBrush(QColor::fromRgba(FillColor));
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

Rectangle::Rectangle(QWidget *parent)
    : Shape(parent)
{
    FillColor = 0x00000000;
    StrokeColor = 0x00000000;
}

void Rectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(StrokeColor));
    painter.setBrush(QColor::fromRgba(FillColor));
    // The outline reaches one pixel past the given size, so without the reduction its right and
    // bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
