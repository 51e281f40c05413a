#include <QLabel>
#include <QPushButton>
#include <qcustomplot.h>

#include "link/control_state.h"
#include "recording/chart_window.h"

// The mouse on the chart: zoom by a rectangle, moving with the right button, and the value display, which shows the
// line and value of the point under the pointer and widens the line under the pointer (on the chart or in the
// legend). The display hides itself 3.5 s after the last move that found no point (the chart timer counts).

namespace {

constexpr int HoverDelayTicks = 35;
constexpr int ZoomMinimumPixels = 16; // a smaller rectangle is taken for a slip of the hand
constexpr int NormalWidth = 1;
constexpr int WideWidth = 3;

QString ColourStyle(const char *widget, const QColor &colour)
{
    return QStringLiteral("%1 { color: %2; font-size: 10pt; }")
        .arg(QLatin1String(widget), colour.name(QColor::HexArgb));
}

} // namespace

void TForm16::Chart1MouseDown(Qt::MouseButton button, const QPoint &pos)
{
    HoverArmed = 0;
    HideValueDisplay();
    if (button == Qt::RightButton)
        MovingFrom = pos;
}

void TForm16::Chart1MouseUp(Qt::MouseButton button)
{
    HoverArmed = 1;
    if (button == Qt::RightButton)
        MovingFrom.reset();
}

void TForm16::Chart1DblClick()
{
    MenuItem3Click();
}

// Left to right zooms into the rectangle; right to left undoes the zoom.
void TForm16::ZoomRectangle(const QRect &rect)
{
    const int across = rect.right() - rect.left();
    if (across < 0) {
        MenuItem3Click();
        return;
    }
    if (across < ZoomMinimumPixels || std::abs(rect.bottom() - rect.top()) < ZoomMinimumPixels)
        return;
    BeginZoom();
    Chart1->axisRect()->zoom(rect.normalized(), {Chart1->xAxis, Chart1->yAxis, Chart1->yAxis2});
    Chart1->replot(QCustomPlot::rpQueuedReplot);
}

void TForm16::MoveChart(const QPoint &pos)
{
    BeginZoom();
    Chart1->xAxis->moveRange(Chart1->xAxis->pixelToCoord(MovingFrom->x()) - Chart1->xAxis->pixelToCoord(pos.x()));
    for (QCPAxis *axis : {Chart1->yAxis, Chart1->yAxis2})
        axis->moveRange(axis->pixelToCoord(MovingFrom->y()) - axis->pixelToCoord(pos.y()));
    MovingFrom = pos;
    Chart1->replot(QCustomPlot::rpQueuedReplot);
}

void TForm16::Chart1MouseMove(const QPoint &pos)
{
    if (MovingFrom)
        MoveChart(pos);
    std::array<int, ChartLines> widths;
    widths.fill(NormalWidth);
    if (const int legendSeries = LegendSeriesAt(pos); legendSeries >= 0)
        widths[size_t(legendSeries)] = WideWidth;
    HoverDelay = HoverDelayTicks;
    if (HoverArmed) {
        if (const std::optional<PointHit> hit = PointAt(pos)) {
            // The display stays while the pointer rests on a point.
            HoverDelay = 0;
            widths[size_t(hit->Series)] = WideWidth;
            ShowValue(*hit, pos);
        }
    }
    for (int index = 0; index < ChartLines; ++index) {
        QCPGraph *graph = Series[size_t(index)]->Graph();
        if (graph->pen().width() == widths[size_t(index)])
            continue;
        QPen pen = graph->pen();
        pen.setWidth(widths[size_t(index)]);
        graph->setPen(pen);
        ChartDirty = true;
    }
}

// The legend lists the shown lines in line order: entry E is the (E + 1)-th shown line.
int TForm16::LegendSeriesAt(const QPoint &pos) const
{
    const QCPLegend *legend = Chart1->legend;
    int entry = -1;
    for (int e = 0; legend->visible() && e < legend->itemCount(); ++e) {
        if (const QCPAbstractLegendItem *item = legend->item(e); item && item->outerRect().contains(pos)) {
            entry = e;
            break;
        }
    }
    for (int index = 0; entry >= 0 && index < ChartLines; ++index) {
        if (Series[size_t(index)]->Graph()->visible() && entry-- == 0)
            return index;
    }
    return -1;
}

// Hidden lines are not looked at: a point nobody sees must not take the place of one on a shown line. A line counts
// where it is drawn near the pointer, on a point or between two (then its nearer point is taken). Only the points
// of the shown key range near the pointer are measured, found by binary search, whatever a line holds.
std::optional<TForm16::PointHit> TForm16::PointAt(const QPoint &pos) const
{
    if (!Chart1->axisRect()->rect().contains(pos))
        return std::nullopt;
    const double tolerance = Chart1->selectionTolerance();
    const QCPAxis *keyAxis = Chart1->xAxis;
    double from = keyAxis->pixelToCoord(pos.x() - tolerance);
    double to = keyAxis->pixelToCoord(pos.x() + tolerance);
    if (from > to)
        std::swap(from, to);
    from = std::max(from, keyAxis->range().lower);
    to = std::min(to, keyAxis->range().upper);
    // The axes are linear: a coordinate's pixel is origin + coordinate * scale, without a call per point.
    const auto linear = [](const QCPAxis *axis) {
        const double origin = axis->coordToPixel(0);
        return std::pair{origin, axis->coordToPixel(1) - origin};
    };
    const auto [keyOrigin, keyScale] = linear(keyAxis);
    const QPointF pointer(pos);
    for (int index = 0; index < ChartLines; ++index) {
        const QCPGraph *graph = Series[size_t(index)]->Graph();
        if (!graph->visible())
            continue;
        const QSharedPointer<QCPGraphDataContainer> points = graph->data();
        const auto [valueOrigin, valueScale] = linear(graph->valueAxis());
        double nearest = tolerance * tolerance;
        int found = -1;
        QPointF previous;
        double previousDistance = 0;
        // One point beyond each end, for the segments that cross the pointer's band.
        const auto first = points->findBegin(from, true);
        for (auto point = first, end = points->findEnd(to, true); point != end; ++point) {
            const QPointF pixel(keyOrigin + point->key * keyScale, valueOrigin + point->value * valueScale);
            const double distance = QCPVector2D(pixel - pointer).lengthSquared();
            const int at = int(point - points->constBegin());
            if (distance <= nearest) {
                nearest = distance;
                found = at;
            }
            // Most segments lie wholly above or below the pointer's band: they are passed over at once.
            if (point != first && std::min(previous.y(), pixel.y()) - tolerance <= pointer.y() &&
                std::max(previous.y(), pixel.y()) + tolerance >= pointer.y()) {
                const double between = QCPVector2D(pointer).distanceSquaredToLine(previous, pixel);
                if (between < nearest) {
                    nearest = between;
                    found = distance <= previousDistance ? at : at - 1;
                }
            }
            previous = pixel;
            previousDistance = distance;
        }
        if (found >= 0)
            return PointHit{index, found};
    }
    return std::nullopt;
}

// The line's title and the point's value as its axis writes values, in the line's colour, in a rounded box whose
// bottom lies just below the pointer.
void TForm16::ShowValue(const PointHit &hit, const QPoint &pos)
{
    const ChartSeries &series = *Series[size_t(hit.Series)];
    const QCPGraph *graph = series.Graph();
    const QCPAxis *axis = graph->valueAxis();
    const QString value = Chart1->locale().toString(series.Value(hit.Index), axis->numberFormat().at(0).toLatin1(),
                                                    axis->numberPrecision());
    const QColor colour = graph->pen().color();
    // Restyling is the dearest part of a move: only a new colour restyles.
    if (colour != ValueDisplayColour) {
        ValueDisplayColour = colour;
        Text16->setStyleSheet(ColourStyle("QLabel", colour));
        CornerButton1->setStyleSheet(
            ColourStyle("QPushButton", colour) +
            QStringLiteral("QPushButton { border: 1px solid #A0A0A0; border-radius: 10px; background: white; }"));
    }
    Text16->setText(graph->name() + u'\n' + value);
    Text16->adjustSize();
    Text16->move(pos.x() - Text16->width() / 2, pos.y() - Text16->height() - 30);

    SetOpacity(CornerButton1, 1);
    CornerButton1->setText(Text16->text());
    CornerButton1->setGeometry(Text16->x(), pos.y() - Text16->height() - 2, Text16->width() + 5, Text16->height() + 5);
    CornerButton1->raise();
    CornerButton1->show();
}

void TForm16::CornerButton1Click()
{
    HideValueDisplay();
}

// Unseen, the display also leaves the accessibility layer, which would go on reading its last value as shown:
// transparency alone does not tell it. The measuring text is never seen.
void TForm16::HideValueDisplay()
{
    for (QWidget *display : std::initializer_list<QWidget *>{Text16, CornerButton1}) {
        SetOpacity(display, 0);
        display->hide();
    }
}
