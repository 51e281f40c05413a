#pragma once

#include <functional>
#include <qcustomplot.h>

// Ticks for the chart's axes. Points are numbered and hold whole values, so ticks fall on whole numbers only.

// The value axes: steps of at least 1.
class WholeNumberTicker : public QCPAxisTicker
{
protected:
    double getTickStep(const QCPRange &range) override;
    int getSubTickCount(double tickStep) override;
};

// The point axis: each tick is labelled with what the point of that number carries (its date and time).
class PointLabelTicker : public WholeNumberTicker
{
public:
    explicit PointLabelTicker(std::function<QString(double key)> label);

protected:
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision) override;

private:
    std::function<QString(double key)> Label;
};
