#pragma once

#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

#include "projects/protocol_canvas.h"

// One call on the canvas with everything it was given; unused fields stay at their defaults.
struct DrawCall
{
    enum Kind { Page, Fill, Stroke, Line, Text, Image };

    Kind What = Page;
    QRectF Rectangle; // Fill, Stroke, Image
    QPointF From;     // Line; Text: start of the baseline
    QPointF To;       // Line
    QColor Colour;    // Fill, Line
    QString Words;    // Text
    double FontSize = 0;
    bool Bold = false;
    QSize ImageSize;

    bool operator==(const DrawCall &) const = default;
};

Q_DECLARE_METATYPE(DrawCall)

// Keeps every draw call in order, so that tests see the exact geometry of a layout.
class RecordingCanvas : public ProtocolCanvas
{
public:
    QList<DrawCall> Calls;

    void AddPage() override;
    void FillRectangle(const QRectF &rectangle, const QColor &colour) override;
    void StrokeRectangle(const QRectF &rectangle) override;
    void StrokeLine(const QPointF &from, const QPointF &to, const QColor &colour) override;
    void DrawText(const QPointF &baselineStart, const QString &text, double fontSize, bool bold) override;
    void DrawImage(const QRectF &rectangle, const QImage &image) override;
};

// Readable in QCOMPARE failures.
char *toString(const DrawCall &call);

// Where and how everything is drawn, without what the texts say.
QList<DrawCall> Geometry(QList<DrawCall> calls);
// What the texts say, in the order they are drawn.
QStringList Words(const QList<DrawCall> &calls);
