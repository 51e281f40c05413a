#pragma once

#include <QWidget>

// Filled shapes used as state indicators and markers; their colours carry state and are read back exactly.
class Shape : public QWidget
{
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);

    quint32 Fill() const { return FillColor; }
    void SetFill(quint32 argb);
    quint32 Stroke() const { return StrokeColor; }
    void SetStroke(quint32 argb);

protected:
    quint32 FillColor = 0xFFE0E0E0;
    quint32 StrokeColor = 0xFF000000;
};

class Circle : public Shape
{
    Q_OBJECT
public:
    explicit Circle(QWidget *parent = nullptr, int diameter = 16);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class Rectangle : public Shape
{
    Q_OBJECT
public:
    explicit Rectangle(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
