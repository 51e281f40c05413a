/*
 * Feeds "_SEN" lines to the main window's command handler and checks the tiles that appear in the
 * group on the analog page. A line carries the input's number and, after the bar, its value in
 * hundredths; the tile is then looked up by its object name. The tests share Form1, which stands
 * behind the TestWindows that init() makes and cleanup() deletes around each data row, so each row
 * starts without tiles and with the note showing.
 */
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QTest>

#include "test_windows.h"
#include "workbench/analog_io_page.h"
#include "workbench/main_window.h"
#include "workbench/value_tile.h"
#include "workbench/windows.h"

namespace {

constexpr quint32 LightGreen = 0xFF90EE90;

// Null while the input has no tile. The number in the name has two digits, so input 3 is
// "MeinFrame4_Sens03".
TFrame4 *Tile(const QString &name)
{
    return Form1->TabItem23->GroupBox39->findChild<TFrame4 *>(name);
}

QList<TFrame4 *> Tiles()
{
    return Form1->TabItem23->GroupBox39->findChildren<TFrame4 *>();
}

// isHidden() asks only whether the note itself was hidden, so the answer does not depend on its
// page or window being on the screen.
bool NoteShown()
{
    return !Form1->TabItem23->Text338->isHidden();
}

} // namespace

// Tiles of the controller's analog inputs: created on an input's first value, placed in two rows of eight,
// scaled with their group, cleared at each connect and disconnect.
class ValueTilesTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    // This locale writes a decimal comma; the values expected below are the same numbers all the
    // same.
    void init() { Windows = new TestWindows(QLocale("de_DE")); }
    void cleanup() { delete Windows; }

    void tileOfAValue_data();
    void tileOfAValue();
    void inputsOutside1To16_data();
    void inputsOutside1To16();
    void resizeCreatesLowerTilesAndScales();
    void connectingClearsTheTiles();
};

void ValueTilesTest::tileOfAValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("value");

    // Columns are 120 px apart from x = 10, so input 3 stands at 2 * 120 + 10 = 250. Input 12 is
    // the fourth of the second row: 3 * 120 + 10 = 370, at y = 138.
    QTest::newRow("first row") << "_SEN3|02150"
                               << "MeinFrame4_Sens03" << QPoint(250, 15) << "SENSOR 3" << 21.5;
    QTest::newRow("second row") << "_SEN12|00100"
                                << "MeinFrame4_Sens12" << QPoint(370, 138) << "SENSOR 12" << 1.0;
    QTest::newRow("last tile") << "_SEN16|99999"
                               << "MeinFrame4_Sens16" << QPoint(850, 138) << "SENSOR 16" << 999.99;
    // A value that cannot be read still creates the tile and shows 0.
    QTest::newRow("value no number") << "_SEN5|x"
                                     << "MeinFrame4_Sens05" << QPoint(490, 15) << "SENSOR 5" << 0.0;
}

void ValueTilesTest::tileOfAValue()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, caption);
    QFETCH(double, value);
    QVERIFY(NoteShown());

    Form1->BefehlAuswerten(line);

    // Only the reported input gets its tile here; those of lower inputs come with a resize.
    QCOMPARE(Tiles().size(), 1);
    TFrame4 *tile = Tile(name);
    QVERIFY(tile);
    QCOMPARE(tile->pos(), position);
    QCOMPARE(tile->size(), QSize(120, 83));
    QCOMPARE(tile->Text7->text(), caption);
    QCOMPARE(tile->TMSFNCWidgetLCDLabel1->value(), value);
    QCOMPARE(tile->TMSFNCWidgetLCDLabel1->y(), 27);
    QCOMPARE(tile->ReadOutFill(), LightGreen);
    QVERIFY(!NoteShown());
}

void ValueTilesTest::inputsOutside1To16_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("input 0") << "_SEN0|00100";
    QTest::newRow("input 17") << "_SEN17|00100";
    QTest::newRow("input 20") << "_SEN20|00100";
    QTest::newRow("no number") << "_SENx|00100";
    QTest::newRow("negative") << "_SEN-1|00100";
}

// Slots exist for inputs up to 20, but only 1 to 16 have a place on the page.
void ValueTilesTest::inputsOutside1To16()
{
    QFETCH(QString, line);
    Form1->BefehlAuswerten(line);
    QVERIFY(Tiles().isEmpty());
    QCOMPARE(Form1->HighestTileNo, 0);
    // Even a line that yields no tile hides the note.
    QVERIFY(!NoteShown());
}

void ValueTilesTest::resizeCreatesLowerTilesAndScales()
{
    Form1->BefehlAuswerten("_SEN5|00450");
    QGroupBox *area = Form1->TabItem23->GroupBox39;
    area->resize(1200, 300);
    // With this base the group has grown from 600 x 200 to 1200 x 300: factor 2 across and 1.5
    // down.
    Form1->TileAreaBaseWidth = 600;
    Form1->TileAreaBaseHeight = 200;

    // Sent directly, the event is handled before sendEvent() returns and after the base size was
    // set.
    QResizeEvent resize(area->size(), QSize(600, 200));
    QApplication::sendEvent(area, &resize);

    QCOMPARE(Tiles().size(), 5);
    for (int input = 1; input <= 4; ++input) {
        TFrame4 *tile = Tile(QString("MeinFrame4_Sens0%1").arg(input));
        QVERIFY(tile);
        QCOMPARE(tile->Text7->text(), QString("---"));
        // Input 2 lands at (120 + 10) * 2 = 260, and 15 * 1.5 = 22.5 rounds up to 23.
        QCOMPARE(tile->pos(), QPoint(qRound((120 * (input - 1) + 10) * 2.0), qRound(15 * 1.5)));
    }
    TFrame4 *reported = Tile("MeinFrame4_Sens05");
    QCOMPARE(reported->Text7->text(), QString("SENSOR 5"));
    QCOMPARE(reported->TMSFNCWidgetLCDLabel1->value(), 4.5);
    QCOMPARE(reported->pos(), QPoint(980, 23));
    // The height 83 * 1.5 = 124.5 rounds to 125; the display's top 27 * 1.5 = 40.5 rounds to 41.
    QCOMPARE(reported->size(), QSize(240, 125));
    QCOMPARE(reported->TMSFNCWidgetLCDLabel1->geometry(), QRect(2, 41, 234, 75));

    // Values arriving later keep the scale.
    Form1->BefehlAuswerten("_SEN9|00100");
    // Input 9 is the first of the second row: 10 * 2 = 20 and 138 * 1.5 = 207.
    QCOMPARE(Tile("MeinFrame4_Sens09")->pos(), QPoint(20, 207));
}

void ValueTilesTest::connectingClearsTheTiles()
{
    Form1->BefehlAuswerten("_SEN3|02150");
    Form1->BefehlAuswerten("_SEN12|00100");

    Form1->AlleFramesLoeschen();

    // No event loop has run since the call, so the tiles must leave the group at once; a deferred
    // deletion would still find them here.
    QVERIFY(Tiles().isEmpty());
    QVERIFY(NoteShown());
    QCOMPARE(Form1->HighestTileNo, 0);

    Form1->BefehlAuswerten("_SEN3|00001");
    QCOMPARE(Tiles().size(), 1);
    QCOMPARE(Tile("MeinFrame4_Sens03")->TMSFNCWidgetLCDLabel1->value(), 0.01);
    // The count starts over: 3, not the 12 reached before clearing.
    QCOMPARE(Form1->HighestTileNo, 3);
}

QTEST_MAIN(ValueTilesTest)
#include "value_tiles_test.moc"
