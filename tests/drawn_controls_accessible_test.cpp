// What the controls that the program draws itself give screen readers and UI automation: what a person sees.
#include <QAccessible>
#include <QCheckBox>
#include <QLCDNumber>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

#include "chart_lines.h"
#include "link/command_memo.h"
#include "recording/chart_series.h"
#include "recording/chart_window.h"
#include "recording/color_combo_box.h"
#include "recording/debug_console_window.h"
#include "test_windows.h"
#include "workbench/analog_io_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/value_tile.h"
#include "workbench/windows.h"

namespace {

// A control as the accessibility layer finds it, and what a person sees of it.
struct Shown
{
    // Null when the control has no accessible interface or a list has no row; the test checks for
    // that before using it.
    QAccessibleInterface *Control = nullptr;
    // The role tells a screen reader how to announce the control, so it is compared in each row.
    QAccessible::Role Role = QAccessible::NoRole;
    // Must not be empty: several rows take it from the control itself, and two empty texts would
    // agree without proving anything.
    QString Name;
    std::optional<QString> Value;   // not looked at when none
    std::optional<bool> Seen;       // not looked at when none
    std::optional<QString> LabelBy; // the name of the control that labels it
};

using ShowControl = std::function<Shown()>;

QAccessibleInterface *Accessible(QObject *control)
{
    // Qt keeps and owns the interface, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(control);
}

// The first row of a list, as the list's accessible interface gives it.
QAccessibleInterface *FirstRow(QListWidget *list)
{
    // An empty list gives null, which fails the check in the test instead of reading a row that is
    // not there.
    QAccessibleInterface *rows = Accessible(list);
    return rows != nullptr && rows->childCount() > 0 ? rows->child(0) : nullptr;
}

Shown ListRow(QListWidget *list)
{
    // The expected name comes from the list's own item, so the row must be read out exactly as it
    // is displayed.
    return Shown{.Control = FirstRow(list),
                 .Role = QAccessible::ListItem,
                 .Name = list->count() > 0 ? list->item(0)->text() : QString()};
}

// A command memo after a received line: its text as it stands.
Shown MemoAfterALine(CommandMemo *memo, const QString &name)
{
    // The line goes in first and the memo is read afterwards, so the expected value already
    // contains what the line added.
    Form1->ProcEmpfangen("_RUN|1\r\n", TForm1::LineSource::Tcp);
    return Shown{
        .Control = Accessible(memo), .Role = QAccessible::EditableText, .Name = name, .Value = memo->toPlainText()};
}

// Chart line 2 with two points, the pointer resting on the first.
void PointAtAChartValue()
{
    ChartSeries &series = *Form16->Series[1];
    series.Add(2650, 1000000);
    series.Add(1500, 1001000);
    Form16->ChartLine(2).Show->setChecked(true);
    // Called directly instead of waiting for the timer, so the chart has taken in the points
    // before a pixel position is asked for.
    Form16->Timer1Timer();
    Form16->Chart1MouseUp(Qt::LeftButton);
    Form16->Chart1MouseMove(PixelOf(2, 0));
}

} // namespace

Q_DECLARE_METATYPE(ShowControl)

class DrawnControlsAccessibleTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    void init()
    {
        // Runs under a German locale, yet the tile rows expect 12.30 and 0.00 with a point: the
        // reading has to be given as displayed.
        Windows = new TestWindows(QLocale(QLocale::German, QLocale::Germany));
        // Controls of a hidden window would all count as invisible, so the rows about the value
        // display need the chart window open.
        Form16->show();
    }

    void cleanup()
    {
        // Each row gets new windows, so no chart point, list entry or tile carries over into the
        // next.
        delete Windows;
        Windows = nullptr;
    }

    void readAsShown_data()
    {
        // The rows hold functions and not finished values, because Qt Test collects them before
        // init has created the windows. A pointer taken here would not belong to the windows of
        // the row.
        QTest::addColumn<ShowControl>("show");

        QTest::newRow("command memo of the DATA/DEBUG page")
            << ShowControl([] { return MemoAfterALine(Form1->TabItem8->Memo2, "COMMANDMESSAGES"); });
        // The same line reaches both memos; only the name differs, here with a colon at its end.
        QTest::newRow("command memo of the debug console")
            << ShowControl([] { return MemoAfterALine(Form19->Memo2, "COMMANDMESSAGES:"); });
        // The command has to be evaluated before the list is read, as it is what puts the row
        // there.
        QTest::newRow("row of the device list") << ShowControl([] {
            Form1->BefehlAuswerten("LST|_OWD1|28FF00000001|0|DS1820|Raum 1");
            return ListRow(Form1->TabItem4->ListBox1);
        });
        QTest::newRow("row of the error messages") << ShowControl([] {
            Form1->BefehlAuswerten("_ERR|2");
            return ListRow(Form1->TabItem8->ListBox3);
        });
        // The digits 01230 are shown with two decimals as 12.30. The sensor number 3 becomes 03 in
        // the tile's object name but stays 3 in the caption that labels it.
        QTest::newRow("value tile: the reading as shown, labelled by its caption") << ShowControl([] {
            Form1->FramesAktualisieren("3", "01230");
            auto *tile = Form1->TabItem23->GroupBox39->findChild<TFrame4 *>("MeinFrame4_Sens03");
            return Shown{.Control = Accessible(tile->TMSFNCWidgetLCDLabel1),
                         .Role = QAccessible::StaticText,
                         .Name = "12.30",
                         .LabelBy = "SENSOR 3"};
        });
        // An empty reading still shows 0.00, and that is what has to be read out, not an empty
        // name.
        QTest::newRow("value tile before its first value") << ShowControl([] {
            Form1->FramesAktualisieren("4", "");
            auto *tile = Form1->TabItem23->GroupBox39->findChild<TFrame4 *>("MeinFrame4_Sens04");
            return Shown{
                .Control = Accessible(tile->TMSFNCWidgetLCDLabel1), .Role = QAccessible::StaticText, .Name = "0.00"};
        });
        // The value is alpha, red, green, blue: ff ff 00 00 is opaque red, which has a name.
        QTest::newRow("colour box with a named colour") << ShowControl([] {
            ColorComboBox *colour = Form16->ChartLine(2).Colour;
            colour->SetColor(0xFFFF0000);
            return Shown{.Control = Accessible(colour), .Role = QAccessible::ComboBox, .Name = "Red", .Value = "Red"};
        });
        // No name fits this colour, so its eight hex digits are given, with the alpha part 80 in
        // front.
        QTest::newRow("colour box with a colour of its own") << ShowControl([] {
            ColorComboBox *colour = Form16->ChartLine(2).Colour;
            colour->SetColor(0x80123456);
            return Shown{.Control = Accessible(colour),
                         .Role = QAccessible::ComboBox,
                         .Name = "#80123456",
                         .Value = "#80123456"};
        });
        QTest::newRow("chart value display under the pointer") << ShowControl([] {
            PointAtAChartValue();
            QPushButton *display = Form16->CornerButton1;
            return Shown{
                .Control = Accessible(display), .Role = QAccessible::Button, .Name = display->text(), .Seen = true};
        });
        // Hiding keeps the text on the button, so the name still matches while the state has to
        // say invisible.
        QTest::newRow("chart value display gone") << ShowControl([] {
            PointAtAChartValue();
            Form16->HideValueDisplay();
            return Shown{.Control = Accessible(Form16->CornerButton1),
                         .Role = QAccessible::Button,
                         .Name = Form16->CornerButton1->text(),
                         .Seen = false};
        });
        // The pointer rests on a value here, the very moment when the display is visible, and this
        // text must still be reported as hidden.
        QTest::newRow("the value display's measuring text is never seen") << ShowControl([] {
            PointAtAChartValue();
            return Shown{.Control = Accessible(Form16->Text16),
                         .Role = QAccessible::StaticText,
                         .Name = Form16->Text16->text(),
                         .Seen = false};
        });
    }

    void readAsShown()
    {
        QFETCH(ShowControl, show);

        // Runs after init, so the controls and the expected texts both come from the windows of
        // this row.
        const Shown shown = show();
        QVERIFY(shown.Control != nullptr);
        QVERIFY(!shown.Name.isEmpty());
        QCOMPARE(shown.Control->role(), shown.Role);
        QCOMPARE(shown.Control->text(QAccessible::Name), shown.Name);
        if (shown.Value)
            QCOMPARE(shown.Control->text(QAccessible::Value), *shown.Value);
        // The interface reports the opposite, invisible, hence the negation.
        if (shown.Seen)
            QCOMPARE(!shown.Control->state().invisible, *shown.Seen);
        // Exactly one label is expected; its accessible name, and not merely its presence, has to
        // match the caption.
        if (shown.LabelBy) {
            const auto labels = shown.Control->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), *shown.LabelBy);
        }
    }
};

QTEST_MAIN(DrawnControlsAccessibleTest)
#include "drawn_controls_accessible_test.moc"
