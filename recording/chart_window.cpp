/*
 * Builds the chart window and keeps its controls, the per-line arrays and the plotted graphs in
 * step. Line controls are found by object name: the first OwnLines lines in this window, the
 * others in Form17. ConnectChartLines ties them to handlers that take the line number, and these
 * write to LineSrc, LineChan or the line's graph. Handlers for colour, axis, visibility and
 * scaling set ChartDirty instead of replotting, and the timer's redraw step picks that up. Lines
 * count from 1, while Series counts from 0.
 */
#include "recording/chart_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "link/control_state.h"
#include "link/desktop_open.h"
#include "recording/chart_line_row.h"
#include "recording/chart_lines_window.h"
#include "recording/color_combo_box.h"
#include "recording/storage_folder_dialog.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/windows.h"

namespace {

// Milliseconds. TicksPerSecond and HoverDelayTicks count these ticks (35 ticks are 3.5 s), so they
// must change along with it.
constexpr int TimerInterval = 100;

QString Name(const char *kind, int number)
{
    return kind + QString::number(number);
}

// Searches all descendants by type and object name. A null form, such as Form17 before it is
// created, gives null, and so does a renamed control, without any compile error; callers have to
// check.
template <typename T> T *Control(const QWidget *form, const char *kind, int number)
{
    return form ? form->findChild<T *>(Name(kind, number)) : nullptr;
}

} // namespace

TForm16::TForm16()
    : SecondaryWindow("Form16", "Chart", QSize(920, 480))
    , WallClockMs([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // NoValue marks a line with nothing to record; ProcDatensatzAnlegen writes an empty field for
    // it and refills the array after each stored record.
    ChartLineValue.fill(ChartIntake::NoValue);
    BuildOptions();
    BuildChartBar();
    BuildChart();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Panel1);
    layout->addWidget(ChartBar);
    layout->addWidget(Chart1, 1);

    BuildMenuAndHelp();
    Timer1 = Named(new QTimer(this), "Timer1");
    Timer1->setInterval(TimerInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Comes last because the handlers use Series, Chart1 and MenuItem2. While Form17 is null its
    // lines are passed over, and a later call can connect them.
    ConnectChartLines();
}

TForm16::~TForm16() = default;

void TForm16::BuildOptions()
{
    Panel1 = Named(new QWidget(this), "Panel1");
    auto *lines = new QGridLayout;
    std::array<QCheckBox **, OwnLines> shows{&CheckBox10, &CheckBox11, &CheckBox12, &CheckBox13};
    std::array<QComboBox **, 2 * OwnLines> selectors{&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4,
                                                     &ComboBox5, &ComboBox6, &ComboBox7, &ComboBox8};
    std::array<ColorComboBox **, OwnLines> colours{&ColorComboBox1, &ColorComboBox2, &ColorComboBox3,
                                                   &ColorComboBox4};
    std::array<QCheckBox **, OwnLines> rights{&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4};
    for (int k = 1; k <= OwnLines; ++k) {
        const auto i = size_t(k - 1);
        const ChartLineRow row = AddChartLineRow(Panel1, lines, k - 1, k, k, k + 9);
        *shows[i] = row.Show;
        *selectors[2 * i] = row.Source;
        *selectors[2 * i + 1] = row.Channel;
        *colours[i] = row.Colour;
        *rights[i] = row.RightAxis;
    }

    Button4 = Named(new QPushButton("MORE CHART LINES ...", Panel1), "Button4");
    CheckBox9 = Named(new QCheckBox("STORE NEW DATA IN FILE", Panel1), "CheckBox9");
    Button7 = Named(new QPushButton("SELECT DIRECTORY FOR DATA STORAGE...", Panel1), "Button7");
    Button6 = Named(new QPushButton("OPEN DIRECTORY IN WINDOWS EXPLORER", Panel1), "Button6");
    CheckBox14 = Named(new QCheckBox("MODBUS PROTOCOL", Panel1), "CheckBox14");
    SpinBox1 = Named(new QSpinBox(Panel1), "SpinBox1");
    // Seconds; the timer multiplies by ten, so the starting value 3 means a poll every 30 ticks. A
    // long interval also stretches the longest wait for a record while polling is on.
    SpinBox1->setRange(2, 600);
    SpinBox1->setValue(3);
    Button3 = Named(new QPushButton("READ CHART CONFIGURATION AUTOMATICALLY", Panel1), "Button3");
    RecordStatusText = Named(new QLabel(Panel1), "RecordStatusText");
    RecordStatusText->setTextFormat(Qt::PlainText);
    RecordStatusText->setStyleSheet("color: #FF0000");
    // A long reason must not widen the window.
    RecordStatusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *storage = new QHBoxLayout;
    for (QWidget *control : std::initializer_list<QWidget *>{Button4, CheckBox9, Button7, Button6})
        storage->addWidget(control);
    storage->addStretch();
    auto *modbus = new QHBoxLayout;
    modbus->addWidget(CheckBox14);
    modbus->addWidget(new QLabel("MODBUS INTERVAL [SEC.]:", Panel1));
    modbus->addWidget(SpinBox1);
    modbus->addWidget(Button3);
    // The stretch gives the text whatever width is left, as its ignored size hint asks for none.
    modbus->addWidget(RecordStatusText, 1);

    auto *scaling = new QGroupBox("SCALING", Panel1);
    CheckBox5 = Named(new QCheckBox("LEFT", scaling), "CheckBox5");
    CheckBox6 = Named(new QCheckBox("RIGHT", scaling), "CheckBox6");
    Edit1 = Named(new QLineEdit(scaling), "Edit1");
    Edit2 = Named(new QLineEdit(scaling), "Edit2");
    Edit3 = Named(new QLineEdit(scaling), "Edit3");
    Edit4 = Named(new QLineEdit(scaling), "Edit4");
    auto *scales = new QGridLayout(scaling);
    scales->addWidget(new QLabel("- AUTOM.", scaling), 0, 0);
    scales->addWidget(new QLabel("- MIN.", scaling), 1, 0);
    scales->addWidget(new QLabel("- MAX.", scaling), 2, 0);
    // Column 1 holds the left axis (Edit1 minimum, Edit3 maximum) and column 2 the right one
    // (Edit2, Edit4); ApplyAxisScaling reads them in these pairs.
    scales->addWidget(CheckBox5, 0, 1);
    scales->addWidget(Edit1, 1, 1);
    scales->addWidget(Edit3, 2, 1);
    scales->addWidget(CheckBox6, 0, 2);
    scales->addWidget(Edit2, 1, 2);
    scales->addWidget(Edit4, 2, 2);
    auto *helpLines = new QGroupBox("HELP LINES", Panel1);
    CheckBox7 = Named(new QCheckBox("LEFT-HAND SCALE", helpLines), "CheckBox7");
    CheckBox8 = Named(new QCheckBox("RIGHT-HAND SCALE", helpLines), "CheckBox8");
    auto *grids = new QVBoxLayout(helpLines);
    grids->addWidget(CheckBox7);
    grids->addWidget(CheckBox8);
    auto *axes = new QVBoxLayout;
    axes->addWidget(scaling);
    axes->addWidget(helpLines);
    axes->addStretch();

    // The line rows with the axis groups to their right; the storage and MODBUS rows under them.
    auto *panel = new QGridLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(lines, 0, 0);
    panel->addLayout(axes, 0, 1);
    // Column 2 stays empty and takes the spare width, which keeps the rows and groups together on
    // the left.
    panel->setColumnStretch(2, 1);
    panel->addLayout(storage, 1, 0, 1, 3);
    panel->addLayout(modbus, 2, 0, 1, 3);

    // toggled also fires when code changes a box, as Componente and RefuseModbusPolling do, so
    // these handlers run then too unless signals are blocked.
    connect(CheckBox5, &QCheckBox::toggled, this, [this] { CheckBox5Change(); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox6Change(); });
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { CheckBox7Change(); });
    connect(CheckBox8, &QCheckBox::toggled, this, [this] { CheckBox8Change(); });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::editingFinished, this, [this] { Edit3Change(); });
    connect(Edit4, &QLineEdit::editingFinished, this, [this] { Edit4Change(); });
    connect(CheckBox9, &QCheckBox::toggled, this, [this] { CheckBox9Change(); });
    connect(CheckBox14, &QCheckBox::toggled, this, [this] { CheckBox14Change(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
}

TForm16::LineControls TForm16::ChartLine(int line) const
{
    const bool own = line <= OwnLines;
    const QWidget *form = own ? static_cast<const QWidget *>(this) : Form17;
    const int k = own ? line : line - OwnLines;
    return {Control<QComboBox>(form, "ComboBox", 2 * k - 1), Control<QComboBox>(form, "ComboBox", 2 * k),
            Control<ColorComboBox>(form, "ColorComboBox", k), Control<QCheckBox>(form, "CheckBox", k),
            LineShowBox(line)};
}

QCheckBox *TForm16::LineShowBox(int line) const
{
    const bool own = line <= OwnLines;
    const QWidget *form = own ? static_cast<const QWidget *>(this) : Form17;
    return Control<QCheckBox>(form, "CheckBox", own ? line + 9 : line + 12);
}

// Reads or sets a control by form number and the number in its object name, which is not the line
// number. The setters, an unknown form and a missing control all return an empty string.
QString TForm16::Componente(int formId, Operation operation, int number, int value)
{
    const QWidget *form = formId == 16 ? static_cast<const QWidget *>(this) : formId == 17 ? Form17 : nullptr;
    switch (operation) {
    case Operation::ComboBox:
        if (const auto *combo = Control<QComboBox>(form, "ComboBox", number))
            return combo->currentText();
        break;
    // A new index fires currentIndexChanged, so for a connected selector LineSelectorChange runs
    // just as after a choice by hand.
    case Operation::SetComboBoxItemIndex:
        if (auto *combo = Control<QComboBox>(form, "ComboBox", number))
            combo->setCurrentIndex(value);
        break;
    // The ARGB value goes out as a signed decimal: opaque black, 0xFF000000, reads -16777216.
    case Operation::ColorComboBox:
        if (const auto *combo = Control<ColorComboBox>(form, "ColorComboBox", number))
            return QString::number(qint32(combo->Color()));
        break;
    case Operation::CheckBox:
        if (const auto *box = Control<QCheckBox>(form, "CheckBox", number))
            return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case Operation::CheckBoxChecked:
        if (auto *box = Control<QCheckBox>(form, "CheckBox", number))
            box->setChecked(value != 0);
        break;
    }
    return {};
}

void TForm16::ConnectChartLines()
{
    for (int line = 1; line <= ChartLines; ++line) {
        const LineControls controls = ChartLine(line);
        // ConnectedSource remembers the selector already connected, so a repeated call does not
        // connect it again and run each handler twice.
        if (!controls.Source || !controls.Channel || ConnectedSource[size_t(line)] == controls.Source)
            continue;
        ConnectedSource[size_t(line)] = controls.Source;
        connect(controls.Source, &QComboBox::currentIndexChanged, this, [this, line] { LineSelectorChange(line, true); });
        connect(controls.Channel, &QComboBox::currentIndexChanged, this,
                [this, line] { LineSelectorChange(line, false); });
        if (controls.Colour)
            connect(controls.Colour, &ColorComboBox::ColorChanged, this, [this, line] { LineColourChange(line); });
        if (controls.RightAxis)
            connect(controls.RightAxis, &QCheckBox::toggled, this, [this, line] { LineRightAxisChange(line); });
        if (controls.Show)
            connect(controls.Show, &QCheckBox::toggled, this, [this, line] { LineShowChange(line); });
        // The signals report later changes only, so the current texts are copied once here.
        LineSrc[size_t(line)] = controls.Source->currentText();
        LineChan[size_t(line)] = controls.Channel->currentText();
    }
}

// A line counts as off when its source is empty, as it is while its controls do not exist, or
// contains OFF in capitals. Lines that are off get no column in the record.
bool TForm16::LineActive(int line) const
{
    const QString &src = LineSrc[size_t(line)];
    return !src.isEmpty() && !src.contains(u"OFF");
}

// The index counts from 0, so LineRightAxisChange passes line - 1. The graph's name serves both as
// its legend text and as the title in the value display.
void TForm16::ErgaenzeLR(int index, const QString &prefix)
{
    QCPGraph *graph = Series[size_t(index)]->Graph();
    const QString title = graph->name();
    const bool prefixed = title.contains(u"L ") || title.contains(u"R ");
    graph->setName(prefixed ? prefix + title.mid(2) : prefix + title);
    ChartDirty = true;
}

void TForm16::LineColourChange(int line)
{
    // The new pen is one pixel wide, so a line widened under the pointer turns thin until the next
    // mouse move. Unlike fromRgb, fromRgba keeps the alpha of the chosen colour.
    if (const ColorComboBox *colour = ChartLine(line).Colour)
        Series[size_t(line - 1)]->Graph()->setPen(QPen(QColor::fromRgba(colour->Color())));
    ChartDirty = true;
}

void TForm16::LineSelectorChange(int line, bool source)
{
    // A missing control leaves an empty text, which makes the line inactive.
    const LineControls controls = ChartLine(line);
    LineSrc[size_t(line)] = controls.Source ? controls.Source->currentText() : QString();
    LineChan[size_t(line)] = controls.Channel ? controls.Channel->currentText() : QString();
    // Status, error counter and article belong to the device the line showed.
    if (source) {
        // A change of channel skips this, since the line still shows the same device.
        ChartLineOwdNo[size_t(line)] = 0;
        ChartLineStatus[size_t(line)] = 0;
        ChartLineErrorCounter[size_t(line)] = 0;
        ChartLineArticle[size_t(line)] = 0;
    }
    // The change then goes through the CLEAR CHART handler, as from the menu, but with the item's
    // tag set to 1 beforehand.
    SetTag(MenuItem2, 1);
    MenuItem2Click();
}

void TForm16::LineRightAxisChange(int line)
{
    const QCheckBox *box = ChartLine(line).RightAxis;
    const bool right = box && box->isChecked();
    // Only the value axis changes; the points stay. PointAt and ShowValue ask the graph for its
    // axis and so follow the move. Without a box the line belongs to the left axis.
    Series[size_t(line - 1)]->Graph()->setValueAxis(right ? Chart1->yAxis2 : Chart1->yAxis);
    ErgaenzeLR(line - 1, right ? QStringLiteral("R ") : QStringLiteral("L "));
}

void TForm16::LineShowChange(int line)
{
    const QCheckBox *box = ChartLine(line).Show;
    Series[size_t(line - 1)]->Graph()->setVisible(box && box->isChecked());
    // The legend lists the shown lines only, in line order.
    Chart1->legend->clearItems();
    for (const std::unique_ptr<ChartSeries> &series : Series) {
        if (series->Graph()->visible())
            series->Graph()->addToLegend();
    }
    ChartDirty = true;
}

void TForm16::CheckBox5Change()
{
    ApplyAxisScaling(true);
}

void TForm16::CheckBox6Change()
{
    ApplyAxisScaling(false);
}

// A ticked box scales its axis to the shown lines at each redraw; otherwise the axis keeps the edits' bounds.
void TForm16::ApplyAxisScaling(bool left)
{
    // With the box ticked nothing is set here but the redraw request. Otherwise setRange puts
    // swapped bounds in order and ignores equal ones, which leaves the range as it was.
    const QCheckBox *automatic = left ? CheckBox5 : CheckBox6;
    if (!automatic->isChecked()) {
        bool ok = false;
        int minimum = (left ? Edit1 : Edit2)->text().toInt(&ok);
        if (!ok)
            minimum = 0;
        // The 200 serves when the box is unticked while the edit holds no number; an edit that was
        // finished that way has already been given its fallback by KeepWholeNumber.
        int maximum = (left ? Edit3 : Edit4)->text().toInt(&ok);
        if (!ok)
            maximum = 200;
        (left ? Chart1->yAxis : Chart1->yAxis2)->setRange(minimum, maximum);
    }
    ChartDirty = true;
}

namespace {

// An edit's bound must be a whole number; anything else is replaced by the fallback.
void KeepWholeNumber(QLineEdit *edit, const char *fallback)
{
    bool ok = false;
    // Only the flag matters. Empty text, 12.5 and numbers too large for an int all fail. The
    // setText below does not emit editingFinished, so the handler is not entered again.
    edit->text().toInt(&ok);
    if (!ok)
        edit->setText(fallback);
}

} // namespace

void TForm16::Edit1Change()
{
    KeepWholeNumber(Edit1, "0");
    // Takes the same path as the tick box, so while that is ticked a new bound waits until it is
    // unticked.
    CheckBox5Change();
}

void TForm16::Edit3Change()
{
    KeepWholeNumber(Edit3, "65000");
    CheckBox5Change();
}

void TForm16::Edit2Change()
{
    KeepWholeNumber(Edit2, "0");
    CheckBox6Change();
}

void TForm16::Edit4Change()
{
    KeepWholeNumber(Edit4, "65000");
    CheckBox6Change();
}

void TForm16::CheckBox7Change()
{
    Chart1->yAxis->grid()->setVisible(CheckBox7->isChecked());
    ChartDirty = true;
}

void TForm16::CheckBox8Change()
{
    Chart1->yAxis2->grid()->setVisible(CheckBox8->isChecked());
    ChartDirty = true;
}

void TForm16::CheckBox9Change()
{
    // UnrecordedTicks goes on counting while the box is off. Without the reset below, a value held
    // for a minute (600 ticks) with polling off would be recorded at the very next tick. The -1
    // for nothing waiting is left alone.
    if (!CheckBox9->isChecked())
        return;
    // Without a name the next record starts a new file, even if its columns match those of the
    // last one.
    ChartRecordFileName.clear();
    // Values held from before recording was switched on wait for the next record like new ones.
    if (UnrecordedTicks > 0)
        UnrecordedTicks = 0;
}

void TForm16::CheckBox14Change()
{
    // The quiet refusal unticks the box with its signals blocked, so this handler is not entered
    // again and the file name stays. When polling loses its path later, the untick does arrive
    // here and runs the rest.
    if (CheckBox14->isChecked() && Form1 && !Form1->ModbusPossible()) {
        RefuseModbusPolling(true);
        return;
    }
    // ChartRecord::Build is given the polling state, so a change of it begins a new file.
    if (CheckBox9->isChecked())
        ChartRecordFileName.clear();
    // With polling off no response is coming: replies must reach the line splitter again.
    if (!CheckBox14->isChecked() && Form1)
        Form1->ModbusMode = 0;
}

void TForm16::Button4Click()
{
    // Form17 must exist by now. show() does nothing for a window already open, and raise() brings
    // that one to the front.
    Form17->show();
    Form17->raise();
}

void TForm16::Button7Click()
{
    // show() returns at once, so there is no choice to read here; RecordFolder looks up
    // ChartDataDir afresh at each use.
    OKBottomDlg1->show();
    OKBottomDlg1->raise();
}

// The desktop opens the folder the records go to; a file cannot be selected in it.
void TForm16::Button6Click()
{
    DesktopOpen::OpenPath(RecordFolder());
}

QString TForm16::RecordFolder() const
{
    const QString &chosen = Form1->ChartDataDir;
    // The folder is checked at every call, so if the chosen one disappears, records go to DataDir.
    // ProcDatensatzAnlegen does not find its file there and starts a new one.
    return !chosen.isEmpty() && QDir(chosen).exists() ? chosen : Form1->DataDir;
}

void TForm16::showEvent(QShowEvent *event)
{
    // Restoring a minimised window also brings a show event, so FormShow can run more than once
    // without a close in between.
    SecondaryWindow::showEvent(event);
    FormShow();
}

void TForm16::closeEvent(QCloseEvent *event)
{
    // Runs before the base class handles the event, while the window is still on screen.
    FormClose();
    SecondaryWindow::closeEvent(event);
}

void TForm16::FormClose()
{
    MyClose();
    // Form17 holds further line rows of this chart and is not left open alone. If it is hidden
    // already, its close handling is not run again.
    if (Form17->isVisible())
        Form17->close();
}
