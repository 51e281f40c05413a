#pragma once

#include <QString>

// The chart's pages by point index: page p (from 1) shows points (p - 1) * PointsPerPage up to p * PointsPerPage - 1
// of each line. Without a limit (0) everything is one page. Points is the point count of the longest shown line;
// the current page is kept within the page count, which shrinks when the chart is cleared.
class ChartPaging
{
public:
    int PointsPerPage() const { return Limit; }
    // A page past the new page count becomes the last one.
    void SetPointsPerPage(int limit, int points);

    int PageCount(int points) const;
    int Page(int points) const;
    // Next and previous page; nothing at the last or first page.
    void Next(int points);
    void Previous(int points);
    // "page / pages"
    QString Text(int points) const;
    // The index of the first point of the current page and one past its last (past the end of a shorter line too).
    int FirstIndex(int points) const;
    int EndIndex(int points) const;

private:
    int Limit = 0;
    int Current = 1;
};
