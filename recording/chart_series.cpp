/*
 * Keeps a line's points in the graph's own data container, with arrival times and value summaries
 * beside it. Index i must mean the same point in all of them, so adding, dropping and clearing
 * change them together. Keys count up by one and restart only on Clear.
 */
#include "recording/chart_series.h"

#include <qcustomplot.h>

#include "recording/chart_graph.h"

ChartSeries::ChartSeries(ChartGraph *graph)
    : Plot(graph)
    , Points(graph->data())
{
    // Squeezing is done here, once per dropped chunk.
    Points->setAutoSqueeze(false);
    graph->SetExtremes(&Extremes);
}

void ChartSeries::Add(qint32 value, qint64 timeMs)
{
    if (Points->size() >= MaxPoints) {
        // At 500000 points the oldest 31250 go. The point at index 31250 stays and becomes index
        // 0, so exactly as many times are erased and the index-based extremes are rebuilt.
        Points->removeBefore(Key(DropChunk));
        Points->squeeze(true, false);
        Times.erase(Times.begin(), Times.begin() + DropChunk);
        Extremes.Rebuild(*Points);
    }
    Points->add(QCPGraphData(NextKey, value));
    Extremes.Add(value);
    NextKey += 1;
    Times.push_back(timeMs);
}

void ChartSeries::Clear()
{
    Points->clear();
    Points->squeeze(true, true);
    Times = {};
    Extremes.Clear();
    NextKey = 0;
}

int ChartSeries::Count() const
{
    return Points->size();
}

double ChartSeries::Key(int i) const
{
    return (Points->constBegin() + i)->key;
}

double ChartSeries::Value(int i) const
{
    return (Points->constBegin() + i)->value;
}

int ChartSeries::IndexOf(double key) const
{
    // Finds the first point at or after key, so a dropped or fractional number lands on a later
    // point and must be compared.
    const auto point = Points->findBegin(key, false);
    if (point == Points->constEnd() || point->key != key)
        return -1;
    return int(point - Points->constBegin());
}

bool ChartSeries::ValueRange(const QCPRange &keys, QCPRange &values) const
{
    const auto first = Points->findBegin(keys.lower, false);
    const auto end = Points->findEnd(keys.upper, false);
    if (first >= end)
        return false;
    const ValueExtremes::Range range =
        Extremes.Of(*Points, int(first - Points->constBegin()), int(end - Points->constBegin()));
    values = QCPRange(range.Lowest, range.Highest);
    return true;
}
