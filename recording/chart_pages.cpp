#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <qcustomplot.h>

#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/regional.h"
#include "link/whole_file.h"
#include "recording/chart_window.h"
#include "workbench/main_window.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

// The chart's pages, the "MORE ..." menu and the view the timer draws: the current page of the longest shown line
// (or all its points), with the automatically scaled axes fitted to it, unless the user zoomed or moved the chart.

using ChartIntake::NoValue;

int TForm16::PagePoints() const
{
    int points = 0;
    for (const std::unique_ptr<ChartSeries> &series : Series) {
        if (series->Graph()->visible())
            points = std::max(points, series->Count());
    }
    return points;
}

// Run for every reply line: the text is only made anew when it changes.
void TForm16::ShowPageText()
{
    const int points = PagePoints();
    const std::pair<int, int> shown{Paging.Page(points), Paging.PageCount(points)};
    if (shown == ShownPage)
        return;
    ShownPage = shown;
    Text10->setText(Paging.Text(points));
}

void TForm16::Button1Click()
{
    Paging.Previous(PagePoints());
    ShowPageText();
    ChartDirty = true;
}

void TForm16::Button2Click()
{
    const int points = PagePoints();
    const int page = Paging.Page(points);
    Paging.Next(points);
    if (Paging.Page(points) != page)
        ChartDirty = true;
    ShowPageText();
}

// A count that is no whole number of 0 or more becomes "0": no limit.
void TForm16::Edit5Change()
{
    bool ok = false;
    const int limit = Edit5->text().toInt(&ok);
    if (!ok || limit < 0)
        Edit5->setText(QStringLiteral("0"));
    Paging.SetPointsPerPage(ok ? limit : 0, PagePoints());
    ShowPageText();
    ChartDirty = true;
}

void TForm16::ShowView()
{
    if (Zoomed)
        return;
    const ChartSeries *longest = nullptr;
    for (const std::unique_ptr<ChartSeries> &series : Series) {
        if (series->Graph()->visible() && series->Count() > (longest ? longest->Count() : 0))
            longest = series.get();
    }
    if (longest) {
        const int points = longest->Count();
        double lower = longest->Key(Paging.FirstIndex(points));
        double upper = longest->Key(std::min(Paging.EndIndex(points), points) - 1);
        if (upper - lower < 1) {
            lower -= 0.5;
            upper += 0.5;
        }
        Chart1->xAxis->setRange(lower, upper);
    }
    for (QCPAxis *axis : {Chart1->yAxis, Chart1->yAxis2}) {
        const QCheckBox *automatic = axis == Chart1->yAxis ? CheckBox5 : CheckBox6;
        if (!automatic->isChecked())
            continue;
        QCPRange range;
        bool anyFound = false;
        for (const std::unique_ptr<ChartSeries> &series : Series) {
            const QCPGraph *graph = series->Graph();
            if (!graph->visible() || graph->valueAxis() != axis)
                continue;
            QCPRange lineRange;
            if (series->ValueRange(Chart1->xAxis->range(), lineRange)) {
                range = anyFound
                            ? QCPRange(std::min(range.lower, lineRange.lower), std::max(range.upper, lineRange.upper))
                            : lineRange;
                anyFound = true;
            }
        }
        // A little room above and below, so no line runs along the frame; whole bounds, as the values are whole.
        const double margin = std::max(1.0, range.size() * 0.05);
        if (anyFound)
            axis->setRange(std::floor(range.lower - margin), std::ceil(range.upper + margin));
    }
}

// The date and time of the point with this number, from the first shown line that holds it, on two lines.
QString TForm16::PointLabel(double key) const
{
    for (const std::unique_ptr<ChartSeries> &series : Series) {
        if (!series->Graph()->visible())
            continue;
        if (const int index = series->IndexOf(key); index >= 0) {
            const QDateTime time = QDateTime::fromMSecsSinceEpoch(series->TimeMs(index));
            return Regional::ShortDate(time.date()) + u'\n' + Regional::LongTime(time.time());
        }
    }
    return {};
}

namespace {

std::array<QCPAxis *, 3> ZoomedAxes(const QCustomPlot *chart)
{
    return {chart->xAxis, chart->yAxis, chart->yAxis2};
}

} // namespace

void TForm16::BeginZoom()
{
    if (Zoomed)
        return;
    Zoomed = true;
    const std::array<QCPAxis *, 3> axes = ZoomedAxes(Chart1);
    for (size_t i = 0; i < axes.size(); ++i)
        RangesBeforeZoom[i] = {axes[i]->range().lower, axes[i]->range().upper};
}

// The axes come back as they were; the redraw then fits the automatic ones to the points again.
void TForm16::UndoZoom()
{
    if (Zoomed) {
        const std::array<QCPAxis *, 3> axes = ZoomedAxes(Chart1);
        for (size_t i = 0; i < axes.size(); ++i)
            axes[i]->setRange(RangesBeforeZoom[i].first, RangesBeforeZoom[i].second);
    }
    Zoomed = false;
    MovingFrom.reset();
    ApplyAxisScaling(true);
    ApplyAxisScaling(false);
}

void TForm16::Button17Click()
{
    CalloutPanel1->hide();
    PopupMenu1->popup(Button17->mapToGlobal(QPoint(5, Button17->height())));
}

// Only outside an automatic assignment, whose selector changes would otherwise clear the chart line by line; a
// selector's mark then waits for the next clear.
void TForm16::MenuItem2Click()
{
    if (!AutoAssignIdle)
        return;
    ChartLineValue.fill(NoValue);
    UnrecordedTicks = -1;
    for (const std::unique_ptr<ChartSeries> &series : Series) {
        series->Clear();
        series->Graph()->setName(QStringLiteral("-"));
    }
    UndoZoom();
    Button2Click();
    ShowPointCount();
    ChartRecordFileName.clear();
    if (Tag(MenuItem2) == 1)
        CheckBox9->setChecked(false);
    SetTag(MenuItem2, 0);
    RecordDelay = 0;
    ChartDirty = true;
}

void TForm16::MenuItem3Click()
{
    UndoZoom();
    ShowView();
    Chart1->replot(QCustomPlot::rpQueuedReplot);
}

// An existing file is replaced only after YES, and whole or not at all.
void TForm16::MenuItem4Click()
{
    SaveFileRequest request{QStringLiteral("saving graphics"), QStringLiteral("Bitmap-Dateien (*.bmp)"),
                            QStringLiteral("bmp"), Form1->DataDir, QString()};
    request.AskOverwrite = false; // asked below, in the program's own words
    const QString path = Form1->SaveDialog1(request);
    if (path.isEmpty())
        return;
    if (QFile::exists(path) && Form7->MyShow(QStringLiteral("QUESTION"), QStringLiteral("FILE OVERRIDE?"),
                                             TForm7::AnswerNo | TForm7::AnswerYes) != TForm7::AnswerYes)
        return;
    ShowView();
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    Chart1->toPixmap().toImage().save(&buffer, "BMP");
    QString reason;
    if (!WholeFile::Write(path, bitmap, &reason))
        ShowFileNotSaved(path, reason);
}

void TForm16::MenuItem5Click()
{
    Text2->setText(QStringLiteral("- Zoom: Use the left mouse button to draw a rectangle from left to right or wheel.\n"
                                  "- Undo zoom: Double click with left mouse button or Use the left mouse button to \n"
                                  "  draw a rectangle from right to left.\n"
                                  "- Move with right mouse button."));
    CalloutPanel1->adjustSize();
    const int itemHeight = PopupMenu1->actionGeometry(MenuItem3).height();
    const QPoint button = Button17->mapTo(this, QPoint(0, 0));
    CalloutPanel1->move(button.x() + Button17->width() / 2, button.y() + 5 * itemHeight - itemHeight / 2);
    CalloutPanel1->raise();
    CalloutPanel1->show();
}

void TForm16::Text2Click()
{
    CalloutPanel1->hide();
}
