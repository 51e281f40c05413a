#pragma once

#include <QSharedPointer>
#include <deque>

#include "recording/value_extremes.h"

class ChartGraph;
class QCPGraph;
class QCPGraphData;
class QCPRange;
template <class DataType> class QCPDataContainer;
using QCPGraphDataContainer = QCPDataContainer<QCPGraphData>;

// The points of one chart line, in arrival order: the chart draws them by point number (x) and value (y), and
// each keeps the time it arrived for its label. Memory is bounded: past MaxPoints the oldest points go (in
// chunks, so a full series costs no copying per point); the record files keep everything.
class ChartSeries
{
public:
    static constexpr int MaxPoints = 500000;
    static constexpr int DropChunk = MaxPoints / 16;

    explicit ChartSeries(ChartGraph *graph);

    void Add(qint32 value, qint64 timeMs);
    void Clear();

    int Count() const;
    // Point i, 0 being the oldest point kept: its number on the x axis, its value and its arrival time.
    double Key(int i) const;
    double Value(int i) const;
    qint64 TimeMs(int i) const { return Times[size_t(i)]; }
    // The index of the point with this number, -1 when the line holds none.
    int IndexOf(double key) const;
    // The lowest and highest value of the points whose numbers lie in keys; false when there is none. Read from
    // summaries kept up to date while points come, so even the whole line costs next to nothing to measure.
    bool ValueRange(const QCPRange &keys, QCPRange &values) const;

    QCPGraph *Graph() const { return Plot; }

private:
    QCPGraph *Plot;
    QSharedPointer<QCPGraphDataContainer> Points;
    std::deque<qint64> Times; // milliseconds since the epoch, UTC
    ValueExtremes Extremes;
    double NextKey = 0;
};
