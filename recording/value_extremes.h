#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

template <class DataType> class QCPDataContainer;
class QCPGraphData;
using QCPGraphDataContainer = QCPDataContainer<QCPGraphData>;

// The lowest and highest value of any run of a line's points, read from a few summaries instead of every point:
// the first level holds the extremes of every 16 points, the next of every 256, and so on. A redraw with thousands of
// points per pixel column then reads a small part of the line's memory; the summaries cost 0.5 bytes a point.
class ValueExtremes
{
public:
    struct Range
    {
        double Lowest;
        double Highest;
    };

    // A point appended to the line.
    void Add(qint32 value);
    // Made anew from all points, after the oldest went.
    void Rebuild(const QCPGraphDataContainer &points);
    void Clear();
    // Points first to end - 1 of the line (first < end <= its size).
    Range Of(const QCPGraphDataContainer &points, int first, int end) const;

private:
    static constexpr int Fan = 16;
    static constexpr size_t Depth = 5; // the top level's blocks hold a million points
    struct Extremes
    {
        qint32 Lowest;
        qint32 Highest;
    };
    void Include(size_t level, int first, int end, Range &range) const;

    int Count = 0;
    std::array<std::vector<Extremes>, Depth> Levels; // Levels[0] summarises the points, Levels[1] Levels[0], ...
};
