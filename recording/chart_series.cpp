#include "recording/chart_series.h"

#include <qcustomplot.h>

ChartSeries::ChartSeries(QCPGraph *graph)
    : Plot(graph)
    , Points(graph->data())
{
    // Squeezing is done here, once per dropped chunk.
    Points->setAutoSqueeze(false);
}

void ChartSeries::Add(qint32 value, qint64 timeMs)
{
    if (Points->size() >= MaxPoints) {
        Points->removeBefore(Key(DropChunk));
        Points->squeeze(true, false);
        Times.erase(Times.begin(), Times.begin() + DropChunk);
        bool found = false;
        const QCPRange kept = Points->valueRange(found);
        Lowest = kept.lower;
        Highest = kept.upper;
    }
    if (Points->isEmpty() || value < Lowest)
        Lowest = value;
    if (Points->isEmpty() || value > Highest)
        Highest = value;
    Points->add(QCPGraphData(NextKey, value));
    NextKey += 1;
    Times.push_back(timeMs);
}

void ChartSeries::Clear()
{
    Points->clear();
    Points->squeeze(true, true);
    Times = {};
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
    const auto point = Points->findBegin(key, false);
    if (point == Points->constEnd() || point->key != key)
        return -1;
    return int(point - Points->constBegin());
}

bool ChartSeries::ValueRange(const QCPRange &keys, QCPRange &values) const
{
    if (Points->isEmpty())
        return false;
    if (keys.lower <= Key(0) && keys.upper >= NextKey - 1) {
        values = QCPRange(Lowest, Highest);
        return true;
    }
    bool found = false;
    values = Points->valueRange(found, QCP::sdBoth, keys);
    return found;
}
