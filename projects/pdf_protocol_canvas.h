#pragma once

#include <QPainter>
#include <QPdfWriter>

#include "protocol_canvas.h"

class QIODevice;

// Draws the protocol into a PDF on A4 at 72 dpi without margins, so one device unit is one point; only the y axis
// is turned over. "Arial" of the protocol is drawn in Liberation Sans, which has Arial's metrics.
class PdfProtocolCanvas : public ProtocolCanvas
{
public:
    // The device must be open for writing; the document is complete after Finish.
    explicit PdfProtocolCanvas(QIODevice &device);

    // Ends the document; false when it could not be drawn or written.
    bool Finish();

    void AddPage() override;
    void FillRectangle(const QRectF &rectangle, const QColor &colour) override;
    void StrokeRectangle(const QRectF &rectangle) override;
    void StrokeLine(const QPointF &from, const QPointF &to, const QColor &colour) override;
    void DrawText(const QPointF &baselineStart, const QString &text, double fontSize, bool bold) override;
    void DrawImage(const QRectF &rectangle, const QImage &image) override;

    // The font the protocol's text is drawn and measured with.
    static QFont ProtocolFont(double size, bool bold);

private:
    QPointF OnPage(const QPointF &point) const;
    QRectF OnPage(const QRectF &rectangle) const;
    void UsePen(const QColor &colour);

    QPdfWriter Writer;
    QPainter Painter;
    bool Failed = false;
};
