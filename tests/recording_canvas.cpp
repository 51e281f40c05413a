/*
 * Records canvas calls as data instead of drawing them, so that tests can compare layouts by
 * value. Every override appends one DrawCall to Calls, which thus keeps the drawing order across
 * pages. Geometry and Words reduce such a list to placement or wording, and toString describes a
 * single entry.
 */
#include "recording_canvas.h"

#include <QImage>
#include <QTest>

void RecordingCanvas::AddPage()
{
    Calls.append(DrawCall{.What = DrawCall::Page});
}

void RecordingCanvas::FillRectangle(const QRectF &rectangle, const QColor &colour)
{
    Calls.append(DrawCall{.What = DrawCall::Fill, .Rectangle = rectangle, .Colour = colour});
}

void RecordingCanvas::StrokeRectangle(const QRectF &rectangle)
{
    Calls.append(DrawCall{.What = DrawCall::Stroke, .Rectangle = rectangle});
}

void RecordingCanvas::StrokeLine(const QPointF &from, const QPointF &to, const QColor &colour)
{
    Calls.append(DrawCall{.What = DrawCall::Line, .From = from, .To = to, .Colour = colour});
}

void RecordingCanvas::DrawText(const QPointF &baselineStart, const QString &text, double fontSize, bool bold)
{
    Calls.append(
        DrawCall{.What = DrawCall::Text, .From = baselineStart, .Words = text, .FontSize = fontSize, .Bold = bold});
}

void RecordingCanvas::DrawImage(const QRectF &rectangle, const QImage &image)
{
    // Only the size is kept, so different images of equal size compare as equal.
    Calls.append(DrawCall{.What = DrawCall::Image, .Rectangle = rectangle, .ImageSize = image.size()});
}

char *toString(const DrawCall &call)
{
    // Indexed by What, so the names must stay in the order of DrawCall::Kind.
    static const char *const kinds[] = {"page", "fill", "stroke", "line", "text", "image"};
    const QRectF &r = call.Rectangle;
    // Each arg() fills the lowest-numbered marker left, so the chain must follow the numbering.
    // The caller owns the returned array.
    return QTest::toString(QStringLiteral("%1 rect(%2 %3 %4 %5) from(%6 %7) to(%8 %9) %10 '%11' %12%13")
                               .arg(kinds[call.What])
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height())
                               .arg(call.From.x())
                               .arg(call.From.y())
                               .arg(call.To.x())
                               .arg(call.To.y())
                               .arg(call.Colour.name(), call.Words)
                               .arg(call.FontSize)
                               .arg(call.Bold ? " bold" : ""));
}

QList<DrawCall> Geometry(QList<DrawCall> calls)
{
    // The list came by value, so clearing the texts leaves the caller's recording intact.
    for (DrawCall &call : calls)
        call.Words.clear();
    return calls;
}

QStringList Words(const QList<DrawCall> &calls)
{
    QStringList words;
    // An empty text still adds an entry, so entries and text calls match one to one.
    for (const DrawCall &call : calls)
        if (call.What == DrawCall::Text)
            words << call.Words;
    return words;
}
