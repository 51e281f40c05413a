#include "recording/chart_graph.h"

#include <algorithm>
#include <cmath>

namespace {

// One pixel column's points, in pixel rows: the first and last in arrival order and the extremes.
struct Column
{
    int X;
    int First;
    int Last;
    int Top;
    int Bottom;

    void Reach(int row)
    {
        Top = std::min(Top, row);
        Bottom = std::max(Bottom, row);
    }
};

// The first point from here on whose key is at least this one. Keys are point numbers, one apart, so the guess is
// right unless points are missing; then a few steps mend it.
QCPGraphDataContainer::const_iterator FirstAtOrPast(QCPGraphDataContainer::const_iterator point,
                                                    QCPGraphDataContainer::const_iterator end, double key)
{
    const auto first = point;
    point += std::clamp(qsizetype(std::ceil(key - point->key)), qsizetype(1), qsizetype(end - point));
    while (point - 1 != first && (point - 1)->key >= key)
        --point;
    while (point != end && point->key < key)
        ++point;
    return point;
}

} // namespace

ChartGraph::ChartGraph(QCPAxis *keyAxis, QCPAxis *valueAxis)
    : QCPGraph(keyAxis, valueAxis)
{}

void ChartGraph::SetExtremes(const ValueExtremes *extremes)
{
    Extremes = extremes;
}

void ChartGraph::draw(QCPPainter *painter)
{
    if (!DrawColumns(painter))
        QCPGraph::draw(painter);
}

bool ChartGraph::DrawColumns(QCPPainter *painter)
{
    QCPAxis *keys = keyAxis();
    QCPAxis *values = valueAxis();
    const QPen line = pen();
    if (!Extremes || !keys || !values || mDataContainer->isEmpty() || lineStyle() != lsLine ||
        !scatterStyle().isNone() || brush().style() != Qt::NoBrush || selected() || line.style() != Qt::SolidLine ||
        line.widthF() > 1 || keys->orientation() != Qt::Horizontal || keys->rangeReversed() ||
        keys->scaleType() != QCPAxis::stLinear || values->scaleType() != QCPAxis::stLinear ||
        painter->modes().testFlag(QCPPainter::pmVectorized))
        return false;

    // The points in view and one on each side, so the line runs on to the frame.
    auto point = mDataContainer->findBegin(keys->range().lower);
    const auto end = mDataContainer->findEnd(keys->range().upper);
    if (end - point < 2)
        return false;
    const double span = keys->coordToPixel((end - 1)->key) - keys->coordToPixel(point->key);
    if (double(end - point) < 2 * span + 2)
        return false;

    // Far outside the frame a value only has to stay outside it.
    const QRect frame = clipRect();
    const auto row = [values, low = frame.top() - 2.0, high = frame.bottom() + 2.0](double value) {
        return int(std::floor(std::clamp(values->coordToPixel(value), low, high)));
    };
    const auto run = [this](const Column &column) {
        Runs.append(QRect(column.X, column.Top, 1, column.Bottom - column.Top + 1));
    };

    Runs.clear();
    Gaps.clear();
    Column previous{};
    bool hasPrevious = false;
    while (point != end) {
        const int x = int(keys->coordToPixel(point->key));
        const double limit = keys->pixelToCoord(x + 1);
        const auto columnEnd = FirstAtOrPast(point, end, limit);
        const ValueExtremes::Range extremes = Extremes->Of(*mDataContainer, int(point - mDataContainer->constBegin()),
                                                           int(columnEnd - mDataContainer->constBegin()));
        Column column{x, row(point->value), row((columnEnd - 1)->value), row(extremes.Highest), row(extremes.Lowest)};
        point = columnEnd;
        if (column.Top > column.Bottom)
            std::swap(column.Top, column.Bottom);
        if (hasPrevious) {
            // Neighbouring columns meet halfway, each taking its half of the rows between their ends, as the line
            // between them would be drawn; over empty columns the line is drawn.
            if (x == previous.X + 1) {
                const int middle = (previous.Last + column.First) >> 1; // rounded down, also below 0
                if (previous.Last < column.First) {
                    previous.Reach(middle);
                    column.Reach(middle + 1);
                } else if (previous.Last > column.First) {
                    previous.Reach(middle + 1);
                    column.Reach(middle);
                }
            } else {
                Gaps.append(QLineF(previous.X + 0.8, previous.Last + 0.5, x + 0.2, column.First + 0.5));
            }
            run(previous);
        }
        previous = column;
        hasPrevious = true;
    }
    run(previous);

    painter->setPen(Qt::NoPen);
    painter->setBrush(line.color());
    painter->drawRects(Runs.constData(), int(Runs.size()));
    if (!Gaps.isEmpty()) {
        QPen gapPen = line;
        gapPen.setWidth(0);
        painter->setPen(gapPen);
        painter->drawLines(Gaps.constData(), int(Gaps.size()));
    }
    return true;
}
