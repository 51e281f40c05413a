/*
 * Keeps the lowest and highest value of blocks of points, so that the extremes of a long range are
 * found without reading each point. A block on the first level covers Fan values, one on a higher
 * level Fan blocks of the level below. Values must be added in the order of the container that is
 * later passed to Of.
 */
#include "recording/value_extremes.h"

#include <algorithm>
#include <qcustomplot.h>

void ValueExtremes::Add(qint32 value)
{
    int index = Count++;
    for (std::vector<Extremes> &blocks : Levels) {
        // With a Fan of 4, index 17 falls into block 4, then block 1 one level up. Indexes rise by
        // one, so a missing block is always the next to append.
        index /= Fan;
        if (size_t(index) == blocks.size()) {
            blocks.push_back({value, value});
        } else {
            Extremes &block = blocks[size_t(index)];
            block.Lowest = std::min(block.Lowest, value);
            block.Highest = std::max(block.Highest, value);
        }
    }
}

void ValueExtremes::Rebuild(const QCPGraphDataContainer &points)
{
    Clear();
    // The cast drops fractions, so blocks agree with their points only for whole values within
    // qint32.
    for (auto point = points.constBegin(); point != points.constEnd(); ++point)
        Add(qint32(point->value));
}

void ValueExtremes::Clear()
{
    Count = 0;
    for (std::vector<Extremes> &blocks : Levels)
        blocks = {};
}

ValueExtremes::Range ValueExtremes::Of(const QCPGraphDataContainer &points, int first, int end) const
{
    // The ends that fill no whole block are read point by point, the rest block by block.
    const double value = (points.constBegin() + first)->value;
    Range range{value, value};
    // With a Fan of 4, points 3 to 20 give blocks 1 to 4, leaving points 3 and 20 to read singly.
    const int blocksFirst = (first + Fan - 1) / Fan;
    const int blocksEnd = end / Fan;
    const auto readPoints = [&](int from, int to) {
        for (auto point = points.constBegin() + from; point != points.constBegin() + to; ++point) {
            range.Lowest = std::min(range.Lowest, point->value);
            range.Highest = std::max(range.Highest, point->value);
        }
    };
    if (blocksFirst >= blocksEnd) {
        readPoints(first, end);
        return range;
    }
    readPoints(first, blocksFirst * Fan);
    Include(0, blocksFirst, blocksEnd, range);
    readPoints(blocksEnd * Fan, end);
    return range;
}

void ValueExtremes::Include(size_t level, int first, int end, Range &range) const
{
    const std::vector<Extremes> &blocks = Levels[level];
    const auto readBlocks = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            range.Lowest = std::min(range.Lowest, double(blocks[size_t(i)].Lowest));
            range.Highest = std::max(range.Highest, double(blocks[size_t(i)].Highest));
        }
    };
    const int upperFirst = (first + Fan - 1) / Fan;
    const int upperEnd = end / Fan;
    // The level test stops the recursion at the top level.
    if (level + 1 == Levels.size() || upperFirst >= upperEnd) {
        readBlocks(first, end);
        return;
    }
    readBlocks(first, upperFirst * Fan);
    Include(level + 1, upperFirst, upperEnd, range);
    readBlocks(upperEnd * Fan, end);
}
