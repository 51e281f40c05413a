#pragma once

#include <QComboBox>
#include <QList>
#include <QPoint>
#include <QString>
#include <qcustomplot.h>

#include "recording/chart_series.h"
#include "recording/chart_window.h"
#include "workbench/windows.h"

// Chart line L of the chart window shows src with chan ("" the main value).
inline void SetLine(int line, const QString &src, const QString &chan)
{
    const TForm16::LineControls controls = Form16->ChartLine(line);
    controls.Source->setCurrentText(src);
    controls.Channel->setCurrentText(chan);
}

// The controller's line with the MODBUS registers of one device, each byte followed by ",".
inline QString ModbusLine(int unit, const QList<int> &bytes)
{
    QString line = "OWD" + QString::number(unit) + "|MODBUS-DATA:";
    for (const int byte : bytes)
        line += QString::number(byte) + ',';
    return line;
}

// The pixel of point i of chart line L, as drawn at the last tick.
inline QPoint PixelOf(int line, int i)
{
    const ChartSeries &series = *Form16->Series[size_t(line - 1)];
    const QCPGraph *graph = series.Graph();
    return QPointF(graph->keyAxis()->coordToPixel(series.Key(i)), graph->valueAxis()->coordToPixel(series.Value(i)))
        .toPoint();
}
