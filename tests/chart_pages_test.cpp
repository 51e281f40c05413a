// The chart's pages, the "MORE ..." menu, zoom and moving, the value display and the chart-lines window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <qcustomplot.h>

#include "chart_lines.h"
#include "link/control_state.h"
#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "recording/chart_lines_window.h"
#include "recording/chart_paging.h"
#include "recording/chart_window.h"
#include "recording/color_combo_box.h"
#include "test_files.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

using ChartIntake::NoValue;

namespace {

const QDateTime Start(QDate(2026, 12, 14), QTime(21, 45, 3));

ChartSeries &SeriesOf(int line)
{
    return *Form16->Series[size_t(line - 1)];
}

QCPGraph *GraphOf(int line)
{
    return SeriesOf(line).Graph();
}

// Points 0 .. count - 1 with the value value(i) (else i), one second apart from Start.
void Fill(int line, int count, const std::function<qint32(int)> &value)
{
    for (int i = 0; i < count; ++i)
        SeriesOf(line).Add(value(i), Start.addSecs(i).toMSecsSinceEpoch());
}

void Fill(int line, int count)
{
    Fill(line, count, [](int i) { return i; });
}

void ShowLine(int line, bool shown = true)
{
    Form16->ChartLine(line).Show->setChecked(shown);
}

void Tick()
{
    Form16->Timer1Timer();
}

// A reply line that sets AutoAssignIdle without assigning a line.
void ReplyLine()
{
    Form16->Chartdarstellung("_RUN|1");
}

void Mouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons held = {})
{
    QMouseEvent event(type, pos, Form16->Chart1->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(Form16->Chart1, &event);
}

void Drag(const QPoint &from, const QPoint &to, Qt::MouseButton button)
{
    Mouse(QEvent::MouseButtonPress, from, button, button);
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, button);
    Mouse(QEvent::MouseButtonRelease, to, button);
}

QList<int> PenWidths()
{
    QList<int> widths;
    for (const std::unique_ptr<ChartSeries> &series : Form16->Series)
        widths << series->Graph()->pen().width();
    return widths;
}

QList<int> WidthsWithWide(int line)
{
    QList<int> widths(TForm16::ChartLines, 1);
    widths[line - 1] = 3;
    return widths;
}

} // namespace

class ChartPagesTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    // Fresh windows in a German locale, the chart shown with its delivered settings (500 points a page), lines set
    // by the tests only; the page arithmetic needs none.
    void init()
    {
        if (QTest::currentTestFunction() == QByteArrayView("paging"))
            return;
        Windows = new TestWindows(QLocale(QLocale::German, QLocale::Germany));
        Form16->show();
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
    }
    void cleanup()
    {
        delete Windows;
        Windows = nullptr;
    }

    void paging_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("steps"); // "+" next page, "-" previous page
        QTest::addColumn<int>("pointsNow"); // the points when the page is read
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("end");

        QTest::newRow("1200 points, 500 a page") << 1200 << 500 << "" << 1200 << "1 / 3" << 0 << 500;
        QTest::newRow("page - on page 1 stays") << 1200 << 500 << "-" << 1200 << "1 / 3" << 0 << 500;
        QTest::newRow("the last page") << 1200 << 500 << "++" << 1200 << "3 / 3" << 1000 << 1500;
        QTest::newRow("page + on the last page stays") << 1200 << 500 << "+++" << 1200 << "3 / 3" << 1000 << 1500;
        QTest::newRow("back one") << 1200 << 500 << "++-" << 1200 << "2 / 3" << 500 << 1000;
        QTest::newRow("whole pages") << 1000 << 500 << "++" << 1000 << "2 / 2" << 500 << 1000;
        QTest::newRow("no limit") << 1200 << 0 << "+" << 1200 << "1 / 1" << 0 << 1200;
        QTest::newRow("no points") << 0 << 500 << "+" << 0 << "1 / 1" << 0 << 500;
        QTest::newRow("a cleared chart is on page 1") << 1200 << 500 << "++" << 0 << "1 / 1" << 0 << 500;
        QTest::newRow("the page grows back") << 1200 << 500 << "++" << 1800 << "3 / 4" << 1000 << 1500;
    }
    void paging()
    {
        QFETCH(int, points);
        QFETCH(int, limit);
        QFETCH(QString, steps);
        QFETCH(int, pointsNow);
        ChartPaging paging;
        paging.SetPointsPerPage(limit, points);
        for (const QChar step : steps) {
            if (step == u'+')
                paging.Next(points);
            else
                paging.Previous(points);
        }
        QTEST(paging.Text(pointsNow), "text");
        QTEST(paging.FirstIndex(pointsNow), "first");
        QTEST(paging.EndIndex(pointsNow), "end");
    }

    // Each page is drawn from its own points, with the value axis fitted to them and each point labelled with its
    // date and time; a reply line moves the view one page on again.
    void pagesOnTheChart()
    {
        QCOMPARE(Form16->Edit5->text(), QString("500"));
        ShowLine(1);
        ShowLine(2);
        Fill(1, 1200);
        Fill(2, 100, [](int) { return -7; });
        Form16->Button2Click();
        QCOMPARE(Form16->Text10->text(), QString("2 / 3"));
        Form16->Button1->click();
        Form16->Button1->click();
        QCOMPARE(Form16->Text10->text(), QString("1 / 3"));
        Tick();
        QCOMPARE(Form16->Chart1->xAxis->range(), QCPRange(0, 499));
        QCOMPARE(Form16->Chart1->yAxis->range(), QCPRange(-33, 525));
        QCOMPARE(Form16->Chart1->xAxis->tickVectorLabels().first(), QString("14.12.2026\n21:45:03"));

        ReplyLine();
        QCOMPARE(Form16->Text10->text(), QString("2 / 3"));
        Tick();
        QCOMPARE(Form16->Chart1->xAxis->range(), QCPRange(500, 999));
        QCOMPARE(Form16->Chart1->yAxis->range(), QCPRange(475, 1024));
        Form16->Button2->click();
        Tick();
        QCOMPARE(Form16->Chart1->xAxis->range(), QCPRange(1000, 1199)); // the last page holds what there is

        for (const QString text : {"1a", "-5"}) {
            Form16->Edit5->setText(text);
            Form16->Edit5Change();
            QCOMPARE(Form16->Edit5->text(), QString("0"));
            QCOMPARE(Form16->Text10->text(), QString("1 / 1"));
        }
        Tick();
        QCOMPARE(Form16->Chart1->xAxis->range(), QCPRange(0, 1199));
        Form16->Edit5->setText("100");
        Form16->Edit5Change();
        QCOMPARE(Form16->Text10->text(), QString("1 / 12"));
        Form16->Button2Click();
        Form16->Edit5->setText("600");
        Form16->Edit5Change();
        QCOMPARE(Form16->Text10->text(), QString("2 / 2"));
    }

    // With many points to a pixel column, a single point's peak or dip still shows where it lies, and a steady line
    // stays one pixel thick.
    void denseLineShowsEveryPeak()
    {
        ShowLine(1);
        Form16->Edit5->setText("0");
        Form16->Edit5Change();
        constexpr int Peak = 41234;
        constexpr int Dip = 70000;
        Fill(1, 100000, [](int i) { return i == Peak ? 900 : i == Dip ? -500 : 100; });
        GraphOf(1)->setPen(QPen(QColor(0x12, 0x34, 0x56))); // found nowhere else on the chart
        Tick();
        const QImage chart = Form16->Chart1->toPixmap().toImage();
        const QRgb colour = GraphOf(1)->pen().color().rgb();
        const auto rowsOfLine = [&](int i) {
            const int x = int(GraphOf(1)->keyAxis()->coordToPixel(SeriesOf(1).Key(i)));
            QList<int> rows;
            for (int y = 0; y < chart.height(); ++y) {
                if (chart.pixel(x, y) == colour)
                    rows << y;
            }
            return rows;
        };
        const auto rowOf = [](double value) { return int(GraphOf(1)->valueAxis()->coordToPixel(value)); };
        QVERIFY(rowsOfLine(Peak).contains(rowOf(900)));
        QVERIFY(rowsOfLine(Peak).contains(rowOf(100)));
        QVERIFY(rowsOfLine(Dip).contains(rowOf(-500)));
        QCOMPARE(rowsOfLine(10000), QList<int>{rowOf(100)});
    }

    // "CLEAR CHART" works only once the automatic assignment is idle; a line's selector unticks "STORE NEW DATA IN
    // FILE" with it, the menu does not, except after an assignment whose selector changes left their mark.
    void clearChart()
    {
        ShowLine(1);
        Fill(1, 10);
        Form16->MenuItem2Click();
        QCOMPARE(SeriesOf(1).Count(), 10); // before the first reply line

        ReplyLine();
        // The settings restored at the first showing changed selectors before the first reply line: their mark
        // waited for this clear.
        QCOMPARE(Tag(Form16->MenuItem2), 1);
        Form16->MenuItem2Click();
        QCOMPARE(Tag(Form16->MenuItem2), 0);
        Form16->CheckBox9->setChecked(true);
        Fill(1, 10);
        Form16->ChartLineValue[3] = 5;
        Form16->ChartRecordFileName = "20261214_214503.csv";
        Form16->RecordDelay = 7;
        Form16->MenuItem2->trigger();
        QCOMPARE(SeriesOf(1).Count(), 0);
        for (const std::unique_ptr<ChartSeries> &series : Form16->Series)
            QCOMPARE(series->Graph()->name(), QString("-"));
        QCOMPARE(Form16->ChartLineValue[3], NoValue);
        QCOMPARE(Form16->ChartRecordFileName, QString());
        QCOMPARE(Form16->RecordDelay, 0);
        QCOMPARE(Form16->Text12->text(), QString("0"));
        QCOMPARE(Form16->Text10->text(), QString("1 / 1"));
        QVERIFY(Form16->CheckBox9->isChecked());

        // A source chosen for line 12, on the chart-lines window.
        Fill(1, 10);
        Form17->ComboBoxes[15]->setCurrentText("OWD2");
        QCOMPARE(SeriesOf(1).Count(), 0);
        QVERIFY(!Form16->CheckBox9->isChecked());
        QCOMPARE(Tag(Form16->MenuItem2), 0);

        // The assignment fills lines 1 to 6 without clearing; its mark unticks the box at the next clear.
        Form16->CheckBox9->setChecked(true);
        Form16->AutoAssignCount = 0;
        for (int device = 1; device <= 6; ++device)
            Form16->Chartdarstellung(QStringLiteral("_OWD%1|%1").arg(device));
        QCOMPARE(Form16->Componente(17, TForm16::Operation::ComboBox, 3), QString("OWD6"));
        QCOMPARE(SeriesOf(1).Count(), 1);
        QCOMPARE(SeriesOf(6).Count(), 1);
        QVERIFY(Form16->CheckBox9->isChecked());
        QCOMPARE(Tag(Form16->MenuItem2), 1);
        Form16->MenuItem2->trigger();
        QCOMPARE(SeriesOf(6).Count(), 0);
        QVERIFY(!Form16->CheckBox9->isChecked());
        QCOMPARE(Tag(Form16->MenuItem2), 0);
    }

    void chartLinesWindow()
    {
        QCOMPARE(Form17->windowTitle(), QString("Chart lines"));
        QCOMPARE(Form17->size(), QSize(724, 439));
        QCOMPARE(Form17->minimumSize(), Form17->maximumSize());
        for (int i = 1; i <= TForm17::Rows; ++i) {
            const int line = i + TForm16::OwnLines;
            const TForm16::LineControls controls = Form16->ChartLine(line);
            QCOMPARE(controls.Show, Form17->findChild<QCheckBox *>("CheckBox" + QString::number(i + 16)));
            QCOMPARE(controls.Show->text(), QStringLiteral("SHOW CHART LINE %1: OWD-DEVICE / CHANNEL").arg(line));
            QCOMPARE(controls.Source, Form17->ComboBoxes[size_t(2 * i - 1)]);
            QCOMPARE(controls.Source->count(), 47);
            QCOMPARE(controls.Source->itemText(46), QString("SEN16"));
            QCOMPARE(controls.Channel->objectName(), "ComboBox" + QString::number(2 * i));
            QCOMPARE(controls.Channel->itemText(6), QString("_6"));
            QCOMPARE(controls.Colour->objectName(), "ColorComboBox" + QString::number(i));
            QCOMPARE(controls.RightAxis->objectName(), "CheckBox" + QString::number(i));
            QCOMPARE(controls.RightAxis->text(), QString("SCALE RIGHT"));
        }

        // Line 7 (row 3): shown, in a colour of its own, and moved to the right axis.
        ReplyLine();
        Form17->ComboBoxes[5]->setCurrentText("OWD3");
        Form17->ComboBoxes[6]->setCurrentIndex(0);
        Form16->Chartdarstellung("_OWD3|5");
        QCOMPARE(GraphOf(7)->name(), QString("L - OWD3"));
        Form17->CheckBoxes[19]->click();
        QVERIFY(GraphOf(7)->visible());
        QVERIFY(Form16->Chart1->legend->hasItemWithPlottable(GraphOf(7)));
        Form17->ColorComboBoxes[3]->SetColor(0xFF112233);
        QCOMPARE(GraphOf(7)->pen().color().rgba(), 0xFF112233u);
        Form17->CheckBoxes[3]->click();
        QCOMPARE(GraphOf(7)->valueAxis(), Form16->Chart1->yAxis2);
        QCOMPARE(GraphOf(7)->name(), QString("R - OWD3"));

        // CLOSE brings the chart window to the front at the next tick; closing the chart window closes this one.
        Form16->Button4->click();
        QVERIFY(Form17->isVisible());
        Form17->Button17->click();
        QVERIFY(!Form17->isVisible());
        QCOMPARE(Form16->ChartLinesClosed, quint8(1));
        Tick();
        QCOMPARE(Form16->ChartLinesClosed, quint8(0));
        Form16->Button4->click();
        Form16->close();
        QVERIFY(!Form17->isVisible());

        // The chart window keeps lines 5 to 20 with its settings.
        const IniFile ini(Form1->InternDir + "registration.ini");
        QCOMPARE(ini.ReadInteger("Chart", "OWD-Nr7", -1), 3);
        QCOMPARE(ini.ReadInteger("Chart", "Farbe7", 0), qint32(0xFF112233));
        QCOMPARE(ini.ReadBool("Chart", "Visible7", false), true);
        QCOMPARE(ini.ReadBool("Chart", "LinksRechts7", false), true);
        QCOMPARE(ini.ReadInteger("Chart", "OWD-Par20", -1), 1);
    }

    // Moving over the third legend entry while line 2 is hidden widens line 4.
    void legendHighlight()
    {
        for (const int line : {1, 3, 4, 5}) {
            ShowLine(line);
            Fill(line, 3);
        }
        Tick();
        const QCPLegend *legend = Form16->Chart1->legend;
        QCOMPARE(legend->itemCount(), 4);
        Mouse(QEvent::MouseMove, legend->item(2)->outerRect().center());
        QCOMPARE(PenWidths(), WidthsWithWide(4));
        Mouse(QEvent::MouseMove, QPoint(2, 2));
        QCOMPARE(PenWidths(), QList<int>(TForm16::ChartLines, 1));
    }

    void valueDisplay()
    {
        // Point 650 of line 1 (hidden) lies on that of line 2 (shown); the others lie apart.
        Fill(1, 1200, [](int i) { return i == 650 ? 2650 : 1500; });
        Fill(2, 1200, [](int i) { return i < 700 ? 2000 + i : 1200; });
        ShowLine(2);
        ShowLine(1, false);
        Form16->Button2Click(); // page 2: points 500 to 999
        Tick();
        const QPoint onPoint = PixelOf(2, 650);
        const QPoint onHidden = PixelOf(1, 800);

        // Not armed before the first click or pause.
        Form16->Chart1MouseMove(onPoint);
        QCOMPARE(Opacity(Form16->CornerButton1), 0.0);
        QCOMPARE(Form16->HoverDelay, 35);
        for (int i = 0; i < 35; ++i)
            Tick();
        QCOMPARE(Form16->HoverArmed, quint8(1));

        Form16->Chart1MouseMove(onPoint);
        QCOMPARE(Opacity(Form16->CornerButton1), 1.0);
        QCOMPARE(Form16->CornerButton1->text(), QString("L \n2.650"));
        QCOMPARE(Form16->CornerButton1->y(), onPoint.y() - Form16->Text16->height() - 2);
        QCOMPARE(Form16->CornerButton1->width(), Form16->Text16->width() + 5);
        QVERIFY(Form16->CornerButton1->styleSheet().contains(GraphOf(2)->pen().color().name(QColor::HexArgb)));
        QCOMPARE(Opacity(Form16->Text16), 0.0);
        QCOMPARE(Form16->HoverDelay, 0);
        QCOMPARE(PenWidths(), WidthsWithWide(2));
        // Between two points the line shows the nearer one.
        const QPoint high = PixelOf(2, 699);
        const QPoint low = PixelOf(2, 700);
        Form16->Chart1MouseMove(low + (high - low) / 4);
        QCOMPARE(Form16->CornerButton1->text(), QString("L \n1.200"));

        // A point of the hidden line shows nothing; the display goes 3.5 s after the pointer left the point.
        Form16->Chart1MouseMove(onHidden);
        QCOMPARE(Form16->HoverDelay, 35);
        QCOMPARE(PenWidths(), QList<int>(TForm16::ChartLines, 1));
        for (int i = 0; i < 34; ++i)
            Tick();
        QCOMPARE(Opacity(Form16->CornerButton1), 1.0);
        Tick();
        QCOMPARE(Opacity(Form16->CornerButton1), 0.0);

        // A press hides and disarms it, the release arms it; a click on the display hides it.
        Form16->Chart1MouseMove(onPoint);
        Mouse(QEvent::MouseButtonPress, onHidden, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(Opacity(Form16->CornerButton1), 0.0);
        QCOMPARE(Form16->HoverArmed, quint8(0));
        Mouse(QEvent::MouseButtonRelease, onHidden, Qt::LeftButton);
        QCOMPARE(Form16->HoverArmed, quint8(1));
        Form16->Chart1MouseMove(onPoint);
        Form16->CornerButton1->click();
        QCOMPARE(Opacity(Form16->CornerButton1), 0.0);

        // Showing the window again hides the display.
        Form16->Chart1MouseMove(onPoint);
        Form16->hide();
        Form16->show();
        QCOMPARE(Opacity(Form16->CornerButton1), 0.0);
    }

    // A rectangle drawn left to right zooms, right to left undoes it; the right button moves the chart; the zoom
    // holds while points come in, until it is undone.
    void zoomAndMove()
    {
        ShowLine(1);
        Fill(1, 400);
        Tick();
        const QCPRange page = Form16->Chart1->xAxis->range();
        const QPoint from = PixelOf(1, 100) + QPoint(0, 60);
        const QPoint to = PixelOf(1, 200) + QPoint(0, -60);

        Drag(from, from + QPoint(10, 10), Qt::LeftButton); // too small to be meant
        QCOMPARE(Form16->Chart1->xAxis->range(), page);
        Drag(from, to, Qt::LeftButton);
        const QCPRange zoomed = Form16->Chart1->xAxis->range();
        QVERIFY(qAbs(zoomed.lower - 100) < 1 && qAbs(zoomed.upper - 200) < 1);
        Fill(1, 10);
        Form16->Chartdarstellung("_RUN|1");
        Tick();
        QCOMPARE(Form16->Chart1->xAxis->range(), zoomed);

        Drag(to, from, Qt::LeftButton);
        Tick();
        QCOMPARE(Form16->Chart1->xAxis->range(), QCPRange(0, 409));

        const QCPRange left = Form16->Chart1->yAxis->range();
        const QCPRange right = Form16->Chart1->yAxis2->range(); // no line on it
        Drag(to, to + QPoint(-100, 50), Qt::RightButton);
        const double perPixel = 409.0 / Form16->Chart1->axisRect()->width();
        QVERIFY(qAbs(Form16->Chart1->xAxis->range().lower - 100 * perPixel) < 2 * perPixel);
        QVERIFY(Form16->Chart1->yAxis->range().upper > left.upper);
        QCOMPARE(Form16->Chart1->xAxis->range().size(), 409.0);
        Tick();
        QVERIFY(Form16->Chart1->xAxis->range().lower > 0);

        Mouse(QEvent::MouseButtonDblClick, to, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(Form16->Chart1->xAxis->range(), QCPRange(0, 409));
        QCOMPARE(Form16->Chart1->yAxis->range(), left);
        QCOMPARE(Form16->Chart1->yAxis2->range(), right);

        // A fixed axis gets its bounds back.
        Form16->CheckBox5->setChecked(false);
        Drag(from, to, Qt::LeftButton);
        Form16->MenuItem3->trigger();
        QCOMPARE(Form16->Chart1->yAxis->range(), QCPRange(0, 65535));
    }

    void saveAsBitmap()
    {
        ShowLine(1);
        Fill(1, 50);
        const QString path = Form1->DataDir + "chart.bmp";
        SaveFileRequest asked;
        QString chosen = path;
        Form1->SaveDialog1 = [&](const SaveFileRequest &request) {
            asked = request;
            return chosen;
        };
        Form16->MenuItem4->trigger();
        QCOMPARE(asked.Title, QString("saving graphics"));
        QCOMPARE(asked.Filter, QString("Bitmap-Dateien (*.bmp)"));
        QCOMPARE(asked.DefaultSuffix, QString("bmp"));
        QCOMPARE(asked.Folder, Form1->DataDir);
        QCOMPARE(asked.FileName, QString());
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        QCOMPARE(reader.size(), Form16->Chart1->size());
        QVERIFY(Form7->Shown.isEmpty());

        // An existing file: NO keeps it, YES replaces it.
        QFile::remove(path);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older");
        old.close();
        Form7->ScriptAnswers({TForm7::AnswerNo});
        Form16->MenuItem4Click();
        QCOMPARE(Form7->Shown.size(), 1);
        QCOMPARE(Form7->Shown[0].Caption, QString("QUESTION"));
        QCOMPARE(Form7->Shown[0].Text, QString("FILE OVERRIDE?"));
        QCOMPARE(Form7->Shown[0].Buttons, quint8(TForm7::AnswerNo | TForm7::AnswerYes));
        QCOMPARE(FileBytes(path), QByteArray("older"));
        Form7->ScriptAnswers({TForm7::AnswerYes});
        Form16->MenuItem4Click();
        QVERIFY(FileBytes(path).startsWith("BM"));

        // Cancelled: nothing; a folder that cannot be written: the reason is shown.
        chosen.clear();
        Form16->MenuItem4Click();
        QCOMPARE(Form7->Shown.size(), 2);
        chosen = Form1->DataDir + "missing/chart.bmp";
        Form16->MenuItem4Click();
        QCOMPARE(Form7->Shown.size(), 3);
        QCOMPARE(Form7->Shown[2].Caption, QString("INFORMATION"));
        QVERIFY(!QFile::exists(chosen));
    }

    void moreMenuAndHelp()
    {
        Form16->CalloutPanel1->show();
        Form16->Button17->click();
        QVERIFY(!Form16->CalloutPanel1->isVisible());
        QVERIFY(Form16->PopupMenu1->isVisible());
        QCOMPARE(Form16->PopupMenu1->pos(), Form16->Button17->mapToGlobal(QPoint(5, Form16->Button17->height())));
        QStringList items;
        for (const QAction *item : Form16->PopupMenu1->actions())
            items << item->text();
        QCOMPARE(items, (QStringList{"CLEAR CHART", "UNDO ZOOM", "SAVE AS BITMAP ...", "INFO"}));
        Form16->PopupMenu1->close();

        Form16->MenuItem5->trigger();
        QVERIFY(Form16->CalloutPanel1->isVisible());
        QCOMPARE(Form16->Text2->text(),
                 QString("- Zoom: Use the left mouse button to draw a rectangle from left to right or wheel.\n"
                         "- Undo zoom: Double click with left mouse button or Use the left mouse button to \n"
                         "  draw a rectangle from right to left.\n"
                         "- Move with right mouse button."));
        const int itemHeight = Form16->PopupMenu1->actionGeometry(Form16->MenuItem3).height();
        const QPoint button = Form16->Button17->mapTo(Form16, QPoint(0, 0));
        QCOMPARE(Form16->CalloutPanel1->pos(),
                 QPoint(button.x() + Form16->Button17->width() / 2, button.y() + 5 * itemHeight - itemHeight / 2));
        QTest::mouseClick(Form16->Text2, Qt::LeftButton);
        QVERIFY(!Form16->CalloutPanel1->isVisible());

        Form16->MenuItem5Click();
        Form16->hide();
        Form16->show();
        QVERIFY(!Form16->CalloutPanel1->isVisible());
    }
};

QTEST_MAIN(ChartPagesTest)
#include "chart_pages_test.moc"
