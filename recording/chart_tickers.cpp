/*
 * Rounds tick steps to whole numbers and takes point labels from a callback.
 */
#include "recording/chart_tickers.h"

#include <cmath>

double WholeNumberTicker::getTickStep(const QCPRange &range)
{
    // A base step of 2.5 becomes 3, and 0.2 becomes 1.
    return std::max(1.0, std::round(QCPAxisTicker::getTickStep(range)));
}

// Sub ticks only where they fall on whole numbers too.
int WholeNumberTicker::getSubTickCount(double tickStep)
{
    const int count = QCPAxisTicker::getSubTickCount(tickStep);
    // With 4 sub ticks, step 5 gives 1 and keeps them; step 1 gives 0.2 and drops them.
    const double subStep = tickStep / (count + 1);
    return subStep >= 1.0 && subStep == std::floor(subStep) ? count : 0;
}

PointLabelTicker::PointLabelTicker(std::function<QString(double key)> label)
    : Label(std::move(label))
{}

QString PointLabelTicker::getTickLabel(double tick, const QLocale &, QChar, int)
{
    return Label(tick);
}
