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
    }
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
