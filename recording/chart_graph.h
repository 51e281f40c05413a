#pragma once

#include <QLineF>
#include <QRect>
#include <QVector>
#include <qcustomplot.h>

#include "recording/value_extremes.h"

// A chart line that draws many points quickly. Where there are at least two points per pixel column in view, each
// column is drawn as one run from its lowest to its highest value, reaching halfway to its neighbours' ends; that
// covers nearly the pixels the line through every point would, peaks included, at a fraction of the cost. Fewer points,
// a wider pen (the line under the pointer) and anything else draw as a plain line graph.
class ChartGraph : public QCPGraph
{
public:
    ChartGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

    // The summary of this graph's points that the columns are measured with; without one the graph draws plainly.
    void SetExtremes(const ValueExtremes *extremes);

protected:
    void draw(QCPPainter *painter) override;

private:
    bool DrawColumns(QCPPainter *painter);

    const ValueExtremes *Extremes = nullptr;
    // Reused from redraw to redraw, so a redraw allocates nothing once the chart has been drawn.
    QVector<QRect> Runs;
    QVector<QLineF> Gaps;
};
