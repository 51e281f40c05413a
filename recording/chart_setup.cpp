/*
 * Creates the controls around and over the plot and ties their signals to TForm16's handlers.
 * BuildChart fills Series with graphs that start hidden and unlisted, so a line is addressed as
 * Series[line - 1] whether it is shown or not. A mouse press chooses between drawing a rectangle
 * and moving the chart, and moves drive the value display. The display's widgets are children of
 * the plot and the callout is a child of the window, so they float outside the layouts.
 */
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "link/control_state.h"
#include "recording/chart_graph.h"
#include "recording/chart_tickers.h"
#include "recording/chart_window.h"
#include "workbench/control_events.h"
#include "workbench/named_controls.h"

// The chart's set-up: the bar above it, the chart component with its axes, series and mouse handling, the value
// display over it, the "MORE ..." menu and the help callout.

namespace {

// The series colours of the layout (RGB), which hold until a colour selector sets its line's; series 13 to 20
// repeat those of 1 to 8.
constexpr std::array<quint32, 12> LayoutColours{0x4466A3, 0xF39C35, 0xF14C14, 0x4E97A8, 0x2B406B, 0x1D7B63,
                                                0xB3080E, 0xF2C05D, 0x5DB79E, 0x707070, 0xF3EA8D, 0xB4B4B4};
constexpr int TimeTicks = 5; // date-and-time labels are wide

// A panel whose frame points to the left, at what it explains.
class CalloutPanel : public QWidget
{
public:
    static constexpr int Pointer = 10;

    explicit CalloutPanel(QWidget *parent)
        : QWidget(parent)
    {
        // The pointer's 10 pixels come on top of the 8 used on the right, so the text starts
        // inside the frame.
        setContentsMargins(Pointer + 8, 6, 8, 6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half pixels centre the one-pixel outline on whole pixels, which keeps it sharp under
        // antialiasing. The frame's left edge comes to 10.5, where the pointer's base lies.
        const QRectF frame = QRectF(rect()).adjusted(Pointer + 0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(frame, 4, 4);
        QPainterPath pointer;
        pointer.moveTo(frame.left(), 8);
        pointer.lineTo(0.5, 14);
        pointer.lineTo(frame.left(), 20);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.setBrush(QColor(0xFF, 0xFF, 0xE1));
        // United, the two shapes have one outline; drawn one by one, the frame's edge would cut
        // across the pointer's base.
        painter.drawPath(path.united(pointer));
    }
};

} // namespace

void TForm16::BuildChartBar()
{
    ChartBar = new QWidget(this);
    Button17 = Named(new QPushButton("MORE ...", ChartBar), "Button17");
    Button1 = Named(new QPushButton("PAGE -", ChartBar), "Button1");
    Button2 = Named(new QPushButton("PAGE +", ChartBar), "Button2");
    Edit5 = Named(new QLineEdit(ChartBar), "Edit5");
    Edit5->setMaximumWidth(80);
    Text10 = Named(new QLabel("0/0", ChartBar), "Text10");
    Text12 = Named(new QLabel("0", ChartBar), "Text12");
    auto *bar = new QHBoxLayout(ChartBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(Button17);
    bar->addWidget(Button1);
    bar->addWidget(Button2);
    bar->addSpacing(12);
    bar->addWidget(new QLabel("POINTS PER PAGE:", ChartBar));
    bar->addWidget(Edit5);
    bar->addSpacing(12);
    bar->addWidget(new QLabel("PAGE:", ChartBar));
    bar->addWidget(Text10);
    bar->addSpacing(12);
    bar->addWidget(new QLabel("POINTS:", ChartBar));
    bar->addWidget(Text12);
    bar->addStretch();

    OnClicked(Button17, this, &TForm16::Button17Click);
    OnClicked(Button1, this, &TForm16::Button1Click);
    OnClicked(Button2, this, &TForm16::Button2Click);
    // The signal comes on Enter or when the focus leaves, so a half-typed number is not applied.
    connect(Edit5, &QLineEdit::editingFinished, this, [this] { Edit5Change(); });
}

void TForm16::BuildChart()
{
    Chart1 = Named(new QCustomPlot(this), "Chart1");
    QLinearGradient background(0, 0, 0, 1);
    // In object mode 0 to 1 spans the painted area at any size; otherwise it would be a single
    // pixel.
    background.setCoordinateMode(QGradient::ObjectMode);
    background.setColorAt(0, QColor(0xF5, 0xF5, 0xF5)); // white smoke
    background.setColorAt(1, QColor(0xD3, 0xD3, 0xD3)); // light grey
    Chart1->setBackground(QBrush(background));
    Chart1->setLocale(QLocale());
    // The left wall: a green band along the left axis.
    Chart1->yAxis->setBasePen(QPen(QColor(0x00, 0x80, 0x00), 3));
    Chart1->yAxis2->setVisible(true);
    Chart1->yAxis->grid()->setVisible(false);
    Chart1->yAxis2->grid()->setVisible(false);
    for (QCPAxis *axis : {Chart1->yAxis, Chart1->yAxis2}) {
        axis->setTicker(QSharedPointer<WholeNumberTicker>::create());
        // ShowValue reads this format and precision too, so a change here also changes the value
        // under the pointer.
        axis->setNumberFormat("f");
        axis->setNumberPrecision(0);
    }
    // Ticks follow the axis range, not the points, so PointLabel can be asked for a key that has
    // no point.
    auto times = QSharedPointer<PointLabelTicker>::create([this](double key) { return PointLabel(key); });
    times->setTickCount(TimeTicks);
    Chart1->xAxis->setTicker(times);
    Chart1->legend->setVisible(true);
    // Many thousand points per line: plain lines draw several times faster than smoothed ones.
    Chart1->setNotAntialiasedElements(QCP::aePlottables);
    for (int index = 0; index < ChartLines; ++index) {
        // Its constructor registers the graph with the plot, which then owns it and lists it in
        // the legend; hence removeFromLegend below.
        auto *graph = new ChartGraph(Chart1->xAxis, Chart1->yAxis);
        graph->setName(QString());
        graph->setPen(QPen(QColor::fromRgb(LayoutColours[size_t(index) % LayoutColours.size()])));
        graph->setAdaptiveSampling(true);
        graph->setVisible(false);
        graph->removeFromLegend();
        Series[size_t(index)] = std::make_unique<ChartSeries>(graph);
    }

    // The wheel zooms with the component's own interaction; a rectangle zooms (left to right) or undoes the zoom
    // (right to left); the right button moves the chart.
    Chart1->setInteraction(QCP::iRangeZoom);
    // Both value axes zoom together; by default the right one would stay put and its lines would
    // shift against the others.
    Chart1->axisRect()->setRangeZoomAxes({Chart1->xAxis}, {Chart1->yAxis, Chart1->yAxis2});
    Chart1->setMouseTracking(true);
    connect(Chart1, &QCustomPlot::mousePress, this, [this](QMouseEvent *event) {
        // The plot emits mousePress before it decides on a selection rectangle, so the mode
        // already holds for this press. srmCustom draws the rectangle but leaves the zoom to
        // ZoomRectangle, which needs the drag's direction.
        Chart1->setSelectionRectMode(event->button() == Qt::LeftButton ? QCP::srmCustom : QCP::srmNone);
        Chart1MouseDown(event->button(), event->pos());
    });
    connect(Chart1, &QCustomPlot::mouseRelease, this, [this](QMouseEvent *event) { Chart1MouseUp(event->button()); });
    connect(Chart1, &QCustomPlot::mouseMove, this, [this](QMouseEvent *event) { Chart1MouseMove(event->pos()); });
    connect(Chart1, &QCustomPlot::mouseDoubleClick, this, [this] { Chart1DblClick(); });
    // The signal comes before the plot applies the wheel step, so BeginZoom still finds the old
    // range.
    connect(Chart1, &QCustomPlot::mouseWheel, this, [this] { BeginZoom(); });
    connect(Chart1->selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect &rect) { ZoomRectangle(rect); });

    // ShowValue sizes the display by this label. As children of the chart, both widgets are placed
    // in the same pixel coordinates as the mouse events.
    Text16 = Named(new QLabel(Chart1), "Text16");
    Text16->setTextFormat(Qt::PlainText);
    CornerButton1 = Named(new QPushButton(Chart1), "CornerButton1");
    CornerButton1->setFocusPolicy(Qt::NoFocus);
    HideValueDisplay();
    OnClicked(CornerButton1, this, &TForm16::CornerButton1Click);
}

void TForm16::BuildMenuAndHelp()
{
    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    MenuItem2 = Named(PopupMenu1->addAction("CLEAR CHART"), "MenuItem2");
    MenuItem3 = Named(PopupMenu1->addAction("UNDO ZOOM"), "MenuItem3");
    MenuItem4 = Named(PopupMenu1->addAction("SAVE AS BITMAP ..."), "MenuItem4");
    MenuItem5 = Named(PopupMenu1->addAction("INFO"), "MenuItem5");
    connect(MenuItem2, &QAction::triggered, this, [this] { MenuItem2Click(); });
    connect(MenuItem3, &QAction::triggered, this, [this] { MenuItem3Click(); });
    connect(MenuItem4, &QAction::triggered, this, [this] { MenuItem4Click(); });
    connect(MenuItem5, &QAction::triggered, this, [this] { MenuItem5Click(); });

    // In no layout, the callout floats; created after the panel, bar and chart, it also stacks
    // above them.
    CalloutPanel1 = Named(new CalloutPanel(this), "CalloutPanel1");
    Text2 = Named(new QLabel(CalloutPanel1), "Text2");
    Text2->setTextFormat(Qt::PlainText);
    auto *callout = new QVBoxLayout(CalloutPanel1);
    // CalloutPanel's own contents margins already keep the text off the frame.
    callout->setContentsMargins(0, 0, 0, 0);
    callout->addWidget(Text2);
    CalloutPanel1->hide();
    OnClick(Text2, [this] { Text2Click(); });
}
