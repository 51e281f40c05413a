/*
 * Works out page numbers and index ranges from a point count passed in with each call. The stored
 * page is clamped whenever it is read, so it may be stale after points vanish.
 */
#include "recording/chart_paging.h"

#include <algorithm>

void ChartPaging::SetPointsPerPage(int limit, int points)
{
    Limit = std::max(0, limit);
    // Page clamps against the new limit, so Limit must be set first.
    Current = Page(points);
}

int ChartPaging::PageCount(int points) const
{
    if (Limit == 0 || points <= 0)
        return 1;
    // Rounds up: 1001 points at 500 per page make 3 pages.
    return points / Limit + (points % Limit > 0 ? 1 : 0);
}

int ChartPaging::Page(int points) const
{
    return std::clamp(Current, 1, PageCount(points));
}

void ChartPaging::Next(int points)
{
    Current = std::min(Page(points) + 1, PageCount(points));
}

void ChartPaging::Previous(int points)
{
    Current = std::max(Page(points) - 1, 1);
}

QString ChartPaging::Text(int points) const
{
    return QString::number(Page(points)) + QStringLiteral(" / ") + QString::number(PageCount(points));
}

int ChartPaging::FirstIndex(int points) const
{
    return Limit == 0 ? 0 : (Page(points) - 1) * Limit;
}

int ChartPaging::EndIndex(int points) const
{
    return Limit == 0 ? points : Page(points) * Limit;
}
