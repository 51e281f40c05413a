/*
 * Plays the device list against a simulated controller over TCP and follows the whole round trip:
 * a click sends a command, the controller changes its data, and its replies update the page.
 * init() connects, loads the list and then empties the command log, so Commands() returns only
 * what the test itself caused. Replies arrive later, so the tests wait with TickUntil for a
 * visible result before they compare. Byte checks note what was received beforehand and look only
 * at what follows.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "projects/product_list_window.h"
#include "simulated_link.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/windows.h"

namespace {

OwdDevicesPage *Devices()
{
    return Form1->TabItem4;
}

OwdStandardPage *Info()
{
    return Form1->TabItem4->TabItem20;
}

// item() returns null for an index outside the list, which happens while a reload has emptied it.
// The placeholder text lets polling go on and names the missing row in a failed comparison.
QString Row(int index)
{
    const QListWidgetItem *item = Devices()->ListBox1->item(index);
    return item ? item->text() : QString("<no row %1>").arg(index);
}

} // namespace

// The device list against a simulated controller over TCP: the bytes the buttons send, the acknowledgements
// and the reloads that show the controller's changed list.
class DeviceListControllerTest : public QObject
{
    Q_OBJECT

    SimulatedLink *Link = nullptr;

    QStringList Commands() const
    {
        QStringList commands;
        for (const FakeController::Command &command : Link->Controller.Log)
            commands << command.Text;
        return commands;
    }

    // Reloads the list and waits until the controller's 30 positions have arrived.
    bool Reload()
    {
        // The click empties the list at once, so a count of 30 afterwards can only come from newly
        // received rows.
        Devices()->Button20->click();
        return Link->TickUntil([] { return Devices()->ListBox1->count() == 30; });
    }

private slots:
    void init()
    {
        Link = new SimulatedLink;
        // A failure here makes Qt Test skip the test function. QVERIFY returns without a value, so
        // the bool helpers are checked here rather than checking inside themselves.
        QVERIFY(Link->ConnectTcp());
        QVERIFY(Reload());
        // Removes the first reload's request, which would otherwise lead every list of commands
        // compared later.
        Link->Controller.Log.clear();
    }
    void cleanup() { delete Link; }

    void listRows();
    void deleteAll_data();
    void deleteAll();
    void deleteSelectedByPosition();
    void renameShowsAfterReload_data();
    void renameShowsAfterReload();
    void articleFromTheProductList();
    void saveHidesTheChangeMarker();
    void countAndErrorList();
    void switchChannelLightsItsIndicator();
};

void DeviceListControllerTest::listRows()
{
    QCOMPARE(Row(0), QString("_OWD1  28FF4A1B0316045C  0  DS1820  Hall temperature"));
    QCOMPARE(Row(1), QString("_OWD2  3A00000012345601  0  11340  Living room lights"));
    // The last position is free: its number is all F and its name is empty, so the row ends in two
    // spaces that belong to the expected text.
    QCOMPARE(Row(29), QString("_OWD30  FFFFFFFFFFFFFFFF  0  0  "));
    QCOMPARE(Form1->OwdListLoaded, quint8(1));
}

void DeviceListControllerTest::deleteAll_data()
{
    QTest::addColumn<quint8>("answer");
    QTest::newRow("NO") << quint8(TForm7::AnswerNo);
    QTest::newRow("YES") << quint8(TForm7::AnswerYes);
}

void DeviceListControllerTest::deleteAll()
{
    QFETCH(quint8, answer);
    Form7->ScriptAnswers({answer});
    const QByteArray before = Link->Controller.Received(FakeController::Transport::Tcp);

    Devices()->Button21->click();

    if (answer == TForm7::AnswerNo) {
        // That nothing was sent cannot be waited for as an event, so the test allows a fixed time
        // and one tick for stray bytes to arrive.
        QTest::qWait(100);
        Link->Tick();
        QCOMPARE(Link->Controller.Received(FakeController::Transport::Tcp), before);
        QCOMPARE(Devices()->ListBox1->count(), 30);
        return;
    }
    // The acknowledgement reloads the list, which now holds only free positions.
    QVERIFY(Link->TickUntil([] { return Devices()->ListBox1->count() == 30; }));
    // Skips the bytes of the first load. Each command must end in CR LF, and the reload must
    // follow the delete.
    QCOMPARE(Link->Controller.Received(FakeController::Transport::Tcp).mid(before.size()),
             QByteArray("set,owb,delall\r\nget,owb,listall1\r\n"));
    QCOMPARE(Row(0), QString("_OWD1  FFFFFFFFFFFFFFFF  0  0  "));
    // The tag set by the click is back at 0 once the acknowledgement has been handled.
    QCOMPARE(Tag(Devices()->Button21), 0);
    QCOMPARE(Opacity(Devices()->Rectangle38), 1.0);
}

void DeviceListControllerTest::deleteSelectedByPosition()
{
    Devices()->ListBox1->setCurrentRow(2);

    Info()->Button25->click();

    QVERIFY(Link->TickUntil([] { return Devices()->ListBox1->count() == 30; }));
    QCOMPARE(Commands(), (QStringList{"set,owb,delno,3", "get,owb,listall1"}));
    QCOMPARE(Row(2), QString("_OWD3  FFFFFFFFFFFFFFFF  0  0  "));
    // Deleting frees position 3 without moving the later devices up, so _OWD4 keeps its row.
    QCOMPARE(Row(3), QString("_OWD4  3A00000012345603  0  11410  Dimmer kitchen"));
}

// A name goes to the controller in Windows-1252 and comes back in its list as typed.
void DeviceListControllerTest::renameShowsAfterReload_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("ASCII") << "Kitchen lights" << QByteArray("Kitchen lights");
    // The quotes, dash and euro sign become 84, 93, 96 and 80, which Latin-1 does not assign to
    // them, so the row tells the two encodings apart. The expected bytes are split after \xFC
    // because the "c" that follows would be read as another hex digit.
    QTest::newRow("Windows-1252") << QString::fromUtf8("K\u00FCche \u201ENord\u201C \u2013 \u20AC")
                                  << QByteArray("K\xFC"
                                                "che \x84Nord\x93 \x96 \x80");
}
void DeviceListControllerTest::renameShowsAfterReload()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, sent);
    const QByteArray before = Link->Controller.Received(FakeController::Transport::Tcp);
    Info()->Edit15->setEnabled(true);
    Devices()->ListBox1->setCurrentRow(1);
    // Set after the row is selected, since a selection can fill the field from the row and replace
    // the new name.
    Info()->Edit15->setText(name);

    Info()->Button53->setEnabled(true);
    Info()->Button53->click();

    QVERIFY(Link->TickUntil([name] { return Row(1).endsWith(name); }));
    // Only the start is compared, because other commands may already have followed the rename.
    QVERIFY(Link->Controller.Received(FakeController::Transport::Tcp)
                .mid(before.size())
                .startsWith("set,owd,name,2," + sent + "\r\n"));
    // Fetches the list again, so that the last comparison rests on the name the controller stored.
    QVERIFY(Reload());
    QCOMPARE(Row(1), "_OWD2  3A00000012345601  0  11340  " + name);
}

void DeviceListControllerTest::articleFromTheProductList()
{
    // Must be set before the product list is loaded. If the variable is unset, the directory is
    // just "/".
    Form1->ProgramDir = QString::fromLocal8Bit(qgetenv("WORKBENCH_SOURCE_DIR")) + "/";
    Form2->LoadProductlist();
    Devices()->ListBox1->setCurrentRow(4);
    Info()->Button27->click();
    QVERIFY(Form2->isVisible());
    const QList<QListWidgetItem *> rows = Form2->ListBox1->findItems("11401 - ", Qt::MatchStartsWith);
    // Ends the test when there is no match or more than one, so rows[0] exists below.
    QCOMPARE(rows.size(), 1);
    Form2->ListBox1->setCurrentItem(rows[0]);

    Form2->ListBox1DblClick();

    QVERIFY(!Form2->isVisible());
    // Read before any tick, because ticking runs the countdown down from 5.
    QCOMPARE(Form1->OwdListReloadDelay, 5);
    // The link's countdown reloads the list once it runs out.
    QVERIFY(Link->TickUntil([] { return Row(4) == "_OWD5  3A00000012345604  0  11401  Heating valve"; }));
    // value(0) gives an empty string if nothing was logged, and the reload request that follows is
    // left out of the comparison.
    QCOMPARE(Commands().value(0), QString("set,owd,art,5,11401"));
}

void DeviceListControllerTest::saveHidesTheChangeMarker()
{
    Link->Simulated.Devices.Saved = false;
    SetOpacity(Devices()->Rectangle38, 1);

    Devices()->Button22->click();

    // Checked before the link is ticked, since the acknowledgement enables the button again.
    QVERIFY(!Devices()->Button22->isEnabled());
    QVERIFY(Link->TickUntil([] { return Devices()->Button22->isEnabled(); }));
    QCOMPARE(Opacity(Devices()->Rectangle38), 0.0);
    QVERIFY(Link->Simulated.Devices.Saved);
}

void DeviceListControllerTest::countAndErrorList()
{
    Devices()->Button2->click();
    QVERIFY(Link->TickUntil([] { return Devices()->Text63->text() == "5"; }));

    OwdStatisticPage *statistic = Form1->TabItem22;
    statistic->Button110->click();
    // The click resets the labels to "---", so they are compared only after all 31 rows are in.
    QVERIFY(Link->TickUntil([statistic] { return statistic->ListBox9->count() == 31; }));
    QCOMPARE(statistic->ListBox9->item(0)->text(), QString("_OWD1  28FF4A1B0316045C  00002"));
    QCOMPARE(statistic->Text333->text(), QString("00008"));
    QCOMPARE(statistic->Text335->text(), QString("00004"));
}

// A switch reports its channels as a bit mask; each press comes back as the new mask and lights the channels.
void DeviceListControllerTest::switchChannelLightsItsIndicator()
{
    // Row 1 shows article 11340. Its table entry is put in place before the row is selected, so it
    // is there for anything the selection looks up.
    Form2->ProductTable[0] = {"11340", "28011", "0"};
    Devices()->ListBox1->setCurrentRow(1);
    QCOMPARE(Form1->SelectedOwdNo, quint8(2));

    Info()->Button60->click();

    QVERIFY(Link->TickUntil([] { return Info()->Circle32->Fill() == Colours::Active; }));
    QCOMPARE(Commands(), QStringList{"set,owd,out,2,1,1"});
    // Device 2 is stored at index 1. The mask 7 is 1 + 2 + 4, so channels 0, 1 and 2 are on.
    QCOMPARE(Form1->OwdValues[1], QString("7"));
    QCOMPARE(Info()->Circle31->Fill(), Colours::Active);
    QCOMPARE(Info()->Circle35->Fill(), Colours::Silver);

    Info()->Button58->click();
    QVERIFY(Link->TickUntil([] { return Info()->Circle31->Fill() == Colours::Silver; }));
    // Channel 0 is switched off, which clears bit 0 and turns 7 into 6. Channel 1 keeps its bit,
    // so Circle32 stays lit.
    QCOMPARE(Commands().value(1), QString("set,owd,out,2,0,0"));
    QCOMPARE(Info()->Circle32->Fill(), Colours::Active);
}

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(DeviceListControllerTest)
#include "device_list_controller_test.moc"
