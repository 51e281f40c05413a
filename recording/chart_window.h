#pragma once

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "link/reentry_guard.h"
#include "recording/chart_intake_rules.h"
#include "recording/chart_paging.h"
#include "recording/chart_series.h"
#include "workbench/secondary_window.h"

class ColorComboBox;
class QAction;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTimer;

// Chart window: 20 chart lines fed from reply lines and MODBUS polling, drawn on one chart with two value axes,
// and recorded to CSV files. Lines 1 to 4 are set up here, lines 5 to 20 on the chart-lines window; both are
// reached by control name through Componente.
class TForm16 : public SecondaryWindow
{
public:
    static constexpr int ChartLines = 20;
    static constexpr int OwnLines = 4;         // lines 1 to 4 are set up on this window
    static constexpr int AutoAssignLimit = 19; // line 20 is only ever set by hand
    static constexpr int RecordDelayTicks = 12;

    TForm16();
    ~TForm16() override;

    // ---- settings: the Chart section of registration.ini
    void FormShow();
    // Keeps the chart settings in the user settings; runs at every close of this window and at every close
    // request of the main window.
    void MyClose();
    void FormClose();
    // The folder chart records go to: the chosen storage folder while it exists, else the program's data folder.
    QString RecordFolder() const;

    // ---- named access to the controls of a chart line (form 16: this window, 17: the chart-lines window)
    enum class Operation { ComboBox, SetComboBoxItemIndex, ColorComboBox, CheckBox, CheckBoxChecked };
    // The text read ("ComboBox": the chosen item, "ColorComboBox": the colour as signed decimal, "CheckBox": "1" or
    // "0"); empty for the setting operations and for a control that is not there. A setting fires the control's
    // change handler as a user's change would.
    QString Componente(int formId, Operation operation, int number, int value = 0);
    // Series index 0 to 19 gets the prefix "L " or "R " in place of the first two characters of its title, or
    // before it when the title holds neither.
    void ErgaenzeLR(int index, const QString &prefix);
    // The five controls of chart line 1 to 20; null where that window does not hold them.
    struct LineControls
    {
        QComboBox *Source = nullptr;
        QComboBox *Channel = nullptr;
        ColorComboBox *Colour = nullptr;
        QCheckBox *RightAxis = nullptr;
        QCheckBox *Show = nullptr;
    };
    LineControls ChartLine(int line) const;

    // ---- handlers of a chart line's controls, the same for every line (on this window and the chart-lines window)
    void LineColourChange(int line);
    // A source or channel choice: runs "CLEAR CHART" as a line change.
    void LineSelectorChange(int line, bool source);
    void LineRightAxisChange(int line);
    void LineShowChange(int line);

    // ---- handlers of the options
    void CheckBox5Change(); // "LEFT": automatic scaling of the left axis, else Edit1 .. Edit3
    void CheckBox6Change(); // "RIGHT"
    void CheckBox7Change(); // "LEFT-HAND SCALE": grid lines
    void CheckBox8Change(); // "RIGHT-HAND SCALE"
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void CheckBox9Change();  // "STORE NEW DATA IN FILE"
    void CheckBox14Change(); // "MODBUS PROTOCOL"
    void Button3Click();     // "READ CHART CONFIGURATION AUTOMATICALLY"
    void Button4Click();     // "MORE CHART LINES ..."
    void Button6Click();     // "OPEN DIRECTORY IN WINDOWS EXPLORER"
    void Button7Click();     // "SELECT DIRECTORY FOR DATA STORAGE..."

    // ---- intake: one reply line (printable characters only)
    void Chartdarstellung(const QString &line);

    // ---- the 100 ms timer: value display, MODBUS poll cycle, chart-lines window, record, one line shown, redraw
    void Timer1Timer();
    void ProcDatensatzAnlegen();

    // ---- chart pages, menu, zoom and value display
    void Button1Click();   // "PAGE -": the previous page and the page text
    void Button2Click();   // "PAGE +": the next page and the page text; also run after every reply line
    void Edit5Change();    // points per page, 0 without a limit
    void Button17Click();  // "MORE ...": the menu just below the button
    void MenuItem2Click(); // "CLEAR CHART"
    void MenuItem3Click(); // "UNDO ZOOM"
    void MenuItem4Click(); // "SAVE AS BITMAP ..."
    void MenuItem5Click(); // "INFO": the help callout
    void Text2Click();     // hides the help
    void Chart1DblClick(); // undoes the zoom
    // A press disarms the value display; the right button starts moving the chart.
    void Chart1MouseDown(Qt::MouseButton button, const QPoint &pos);
    void Chart1MouseUp(Qt::MouseButton button);
    // Widens the line under the pointer in the legend or on the chart and shows the value of the point there.
    void Chart1MouseMove(const QPoint &pos);
    void CornerButton1Click();
    void HideValueDisplay();

    // The time of points and records in milliseconds since the epoch, taken for every point, so without a time
    // zone; tests fix it.
    std::function<qint64()> WallClockMs;

    // ---- controls
    QWidget *Panel1; // the options above the chart
    QCheckBox *CheckBox10;
    QCheckBox *CheckBox11;
    QCheckBox *CheckBox12;
    QCheckBox *CheckBox13;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QComboBox *ComboBox3;
    QComboBox *ComboBox4;
    QComboBox *ComboBox5;
    QComboBox *ComboBox6;
    QComboBox *ComboBox7;
    QComboBox *ComboBox8;
    ColorComboBox *ColorComboBox1;
    ColorComboBox *ColorComboBox2;
    ColorComboBox *ColorComboBox3;
    ColorComboBox *ColorComboBox4;
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4;
    QCheckBox *CheckBox5;
    QCheckBox *CheckBox6;
    QLineEdit *Edit1; // left axis minimum
    QLineEdit *Edit2; // right axis minimum
    QLineEdit *Edit3; // left axis maximum
    QLineEdit *Edit4; // right axis maximum
    QCheckBox *CheckBox7;
    QCheckBox *CheckBox8;
    QPushButton *Button4;
    QCheckBox *CheckBox9;
    QPushButton *Button7;
    QPushButton *Button6;
    QCheckBox *CheckBox14;
    QSpinBox *SpinBox1; // "MODBUS INTERVAL [SEC.]:"
    QPushButton *Button3;
    QLabel *RecordStatusText; // why records are not being written; empty while they are
    QWidget *ChartBar;        // menu, paging and point count, above the chart
    QPushButton *Button17;    // "MORE ..."
    QPushButton *Button1;     // "PAGE -"
    QPushButton *Button2;     // "PAGE +"
    QLineEdit *Edit5;         // points per page
    QLabel *Text10;           // "page / pages"
    QLabel *Text12;           // points of series 1
    QCustomPlot *Chart1;
    QPushButton *CornerButton1; // the value display, over the chart; transparent until used
    QLabel *Text16;             // measures the value display's text; never seen
    QWidget *CalloutPanel1;     // the help, over the chart
    QLabel *Text2;
    QMenu *PopupMenu1;
    QAction *MenuItem2; // "CLEAR CHART"; its Tag is 1 while a clear caused by a line's selector is due
    QAction *MenuItem3; // "UNDO ZOOM"
    QAction *MenuItem4; // "SAVE AS BITMAP ..."
    QAction *MenuItem5; // "INFO"
    QTimer *Timer1;

    // ---- series: Series[L - 1] draws line L
    std::array<std::unique_ptr<ChartSeries>, ChartLines> Series;

    // ---- intake state; entry L (1 to 20) belongs to chart line L
    quint8 ChartShown = 0;
    std::array<std::array<quint8, ChartIntake::ClaimChannels>, ChartIntake::Devices + 1> AutoAssignTable{};
    int AutoAssignCount = 0;
    quint8 AutoAssignIdle = 0;
    std::array<qint32, ChartLines + 1> ChartLineValue{};
    std::array<int, ChartLines + 1> ChartLineOwdNo{};
    std::array<qint32, ChartLines + 1> ChartLineStatus{};
    std::array<qint32, ChartLines + 1> ChartLineErrorCounter{};
    std::array<qint32, ChartLines + 1> ChartLineArticle{};

    // ---- timer and record state
    int RecordDelay = 0;
    int ModbusTick = 0;
    quint8 ChartLinesClosed = 0;
    QString ChartRecordFileName; // empty: the next record starts a new file
    int HoverDelay = 0;
    quint8 HoverArmed = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildOptions();
    void BuildChartBar();
    void BuildChart();
    void BuildMenuAndHelp();
    // Connects the controls of the lines whose controls exist and are not connected yet.
    void ConnectChartLines();
    // The show box of chart line 1 to 20 alone (null where it is not there): the timer looks at it every tick.
    QCheckBox *LineShowBox(int line) const;
    void RestoreSettings();
    bool LineActive(int line) const;

    void AutoAssign(const QString &line);
    void TakeModbusData(const QString &line);
    void TakeTextValue(const QString &line);
    void AddPoint(int line, qint32 value);
    void ShowPointCount();

    void ModbusPollStep();
    void RefuseModbusPolling(bool quiet);
    void RecordStep();
    void KeepOneLineShown();
    void RedrawStep();
    void ApplyAxisScaling(bool left);

    // Pages and view: the points of the longest shown line; the current page (or all points) and the automatically
    // scaled axes, unless the user zoomed or moved the chart.
    int PagePoints() const;
    void ShowPageText();
    void ShowView();
    QString PointLabel(double key) const;
    void BeginZoom();
    void UndoZoom();
    void ZoomRectangle(const QRect &rect);
    void MoveChart(const QPoint &pos);
    // Series index and point index of the first shown line with a point under the pointer, on the shown range only.
    struct PointHit
    {
        int Series;
        int Index;
    };
    std::optional<PointHit> PointAt(const QPoint &pos) const;
    // Series index of the line whose legend entry is under the pointer, -1 for none.
    int LegendSeriesAt(const QPoint &pos) const;
    void ShowValue(const PointHit &hit, const QPoint &pos);

    // The source and channel texts of each line, kept from their selectors so the intake reads no control.
    std::array<QString, ChartLines + 1> LineSrc;
    std::array<QString, ChartLines + 1> LineChan;
    std::array<QPointer<QComboBox>, ChartLines + 1> ConnectedSource;
    bool SettingsRestored = false;
    bool ChartDirty = false;
    ChartPaging Paging;
    std::pair<int, int> ShownPage{0, 0}; // page and page count in Text10
    // The user's zoom or move holds the axes until it is undone, which gives back the ranges from before it (lower
    // and upper bound of the point axis, the left and the right axis).
    bool Zoomed = false;
    std::array<std::pair<double, double>, 3> RangesBeforeZoom{};
    std::optional<QPoint> MovingFrom; // the right button is moving the chart
    QColor ValueDisplayColour;        // of the value display's text
    int ShownPointCount = -1;
    // Ticks since the first value that no record holds yet; -1 while there is none.
    int UnrecordedTicks = -1;
    QString ChartRecordHeader; // the header of the current record file
    bool RecordFailing = false;
    ReentryGuard Timer1Guard;
};
