#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QImage;
class QString;

// Where the protocol layout draws. Coordinates are PDF points on an A4 page with the y axis pointing up from the
// page's bottom edge; a rectangle's (x, y) is its bottom-left corner. Lines are 0.1 pt wide, text is black.
class ProtocolCanvas
{
public:
    static constexpr double PageWidth = 595;
    static constexpr double PageHeight = 842;

    virtual ~ProtocolCanvas() = default;

    virtual void AddPage() = 0;
    virtual void FillRectangle(const QRectF &rectangle, const QColor &colour) = 0;
    virtual void StrokeRectangle(const QRectF &rectangle) = 0; // black
    virtual void StrokeLine(const QPointF &from, const QPointF &to, const QColor &colour) = 0;
    virtual void DrawText(const QPointF &baselineStart, const QString &text, double fontSize, bool bold) = 0;
    virtual void DrawImage(const QRectF &rectangle, const QImage &image) = 0;
};
