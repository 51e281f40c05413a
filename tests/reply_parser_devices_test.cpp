/*
 * Feeds device-related reply lines to Form1->BefehlAuswerten and checks the rows, values, markers
 * and acknowledgements that result. Device rows go into two lists at once, and several replies
 * raise a marker that _SAVE|0 takes away again. What a line does often depends on state set
 * beforehand, such as the selected device number, the restore state, the reload delay or a request
 * tag on a button. The tests therefore write that state first, parse next and compare last.
 * Several rows exist to show that a similar-looking line changes nothing.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "control_text.h"
#include "link/control_state.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/project_expert_restore_page.h"
#include "test_windows.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/windows.h"

namespace {

void Parse(const QStringList &lines)
{
    for (const QString &line : lines)
        Form1->BefehlAuswerten(line);
}

// The list is fetched through Form1 on each call, because the windows are rebuilt for each data
// row. A pointer kept from one row to the next would refer to a deleted widget.
QListWidget *DeviceList()
{
    return Form1->TabItem4->ListBox1;
}

// The copy on the restore window has to hold the same rows as DeviceList, so tests that fill one
// compare both.
QListWidget *DeviceListMirror()
{
    return Form1->RESTORE->ListBox5;
}

// The marker is shown or hidden by its opacity, 1 or 0, so the tests compare Opacity rather than
// the visible property.
Rectangle *ListChangedMarker()
{
    return Form1->TabItem4->Rectangle38;
}

// The two constants belong together: the row is the line without its leading LST|, with two spaces
// in place of each remaining bar. A change to one needs the same change to the other.
const QString FirstDevice = "LST|_OWD1|28FF000000000001|0|DS1820|hall";
const QString FirstRow = "_OWD1  28FF000000000001  0  DS1820  hall";

} // namespace

// Reply rows for the device list, the error list and messages, the acknowledgements of device commands, the
// values of the selected device and the sensor finder.
class ReplyParserDevicesTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    // The windows get a German locale, yet device values such as 21.5 are expected with the point
    // they arrived with, so they must pass as text without regional formatting.
    void init() { Windows = new TestWindows(QLocale("de_DE")); }
    void cleanup() { delete Windows; }

    void deviceListRows();
    void deviceListIgnoredWhileStale_data();
    void deviceListIgnoredWhileStale();
    void otherListsAreNoDeviceRows_data();
    void otherListsAreNoDeviceRows();
    void deviceCount();
    void errorList();
    void controllerErrorMessages_data();
    void controllerErrorMessages();
    void listsKeepTheirLastRows_data();
    void listsKeepTheirLastRows();
    void deleteAcknowledgements_data();
    void deleteAcknowledgements();
    void deleteMemoryAcknowledgement();
    void listSaved_data();
    void listSaved();
    void idSetOutsideRestoreReloadsList();
    void acknowledgementsDuringRestore_data();
    void acknowledgementsDuringRestore();
    void nameSetByHandRenamesTheNamedDevice();
    void selectedDeviceValues_data();
    void selectedDeviceValues();
    void finderSettings_data();
    void finderSettings();
    void finderIndicator_data();
    void finderIndicator();
    void finderStatus();
    void finderNotAvailable();
    void sensorData();
    void modbusDataLineOnlyPassesThrough();
};

// A line for _OWD1 starts a new list: the old rows disappear from both lists, and the lines that
// follow are added below it.
void ReplyParserDevicesTest::deviceListRows()
{
    DeviceList()->addItem("old row");
    DeviceListMirror()->addItem("old row");
    // These values belong to the time before the new list. They are set so that the later checks
    // see a real reset and not just the controls' start state.
    Form1->TabItem4->TabItem20->Text65->setText("7");
    Form1->TabItem4->TabItem20->ComboEdit14->setEditText("12");

    Parse({FirstDevice, "LST|_OWD2|FFFFFFFFFFFFFFFF|0|0|", "LST|_OWD3|28FF000000000003||11340|x"});

    // An empty field still gets its separators. The two bars after the third device's second field
    // become four spaces, and the empty last field of _OWD2 leaves two spaces at the end.
    const QStringList expected{FirstRow, "_OWD2  FFFFFFFFFFFFFFFF  0  0  ", "_OWD3  28FF000000000003    11340  x"};
    QCOMPARE(ListRows(DeviceList()), expected);
    QCOMPARE(ListRows(DeviceListMirror()), expected);
    QCOMPARE(Form1->OwdListLoaded, quint8(1));
    QCOMPARE(ShownText("Text65"), QString("---"));
    QCOMPARE(ShownText("ComboEdit14"), QString());
    const QListWidgetItem *item = DeviceList()->item(0);
    QCOMPARE(item->font().family(), QString("Arial"));
    QCOMPARE(item->font().pointSize(), 12);
    QCOMPARE(item->foreground().color().rgba(), 0xFF000000u);
}

// A list that arrives while a reload is due, or once a restore has passed state 10, is dropped.
// The rows with 10 and 11 mark this limit exactly.
void ReplyParserDevicesTest::deviceListIgnoredWhileStale_data()
{
    QTest::addColumn<int>("reloadDelay");
    QTest::addColumn<int>("restoreState");
    QTest::addColumn<bool>("taken");

    QTest::newRow("reload pending") << 3 << 0 << false;
    QTest::newRow("restore past its early steps") << 0 << 11 << false;
    QTest::newRow("restore in its early steps") << 0 << 10 << true;
}

void ReplyParserDevicesTest::deviceListIgnoredWhileStale()
{
    QFETCH(int, reloadDelay);
    QFETCH(int, restoreState);
    QFETCH(bool, taken);
    Form1->OwdListReloadDelay = reloadDelay;
    Form1->OwdRestoreState = restoreState;
    Form1->BefehlAuswerten(FirstDevice);
    // Both lists and the loaded flag have to agree. A dropped line that still set the flag would
    // make an empty list count as loaded.
    QCOMPARE(DeviceList()->count(), taken ? 1 : 0);
    QCOMPARE(DeviceListMirror()->count(), taken ? 1 : 0);
    QCOMPARE(Form1->OwdListLoaded, quint8(taken));
}

// These lines resemble device rows. The first two contain LST|_OWD but not at the start, and the
// third starts with LST but goes on with E1. A plain search or a short prefix test would take some
// of them for devices.
void ReplyParserDevicesTest::otherListsAreNoDeviceRows_data()
{
    QTest::addColumn<QString>("line");

    QTest::newRow("sensor data") << "DLST|_OWD03|11340|0122|1|2|3|4|5|1";
    QTest::newRow("F list") << "FLST|_OWD1|x";
    QTest::newRow("error list") << "LSTE1|_OWD1|28FF000000000001|00012";
}

void ReplyParserDevicesTest::otherListsAreNoDeviceRows()
{
    QFETCH(QString, line);
    Form1->BefehlAuswerten(line);
    QCOMPARE(DeviceList()->count(), 0);
    QCOMPARE(Form1->OwdListLoaded, quint8(0));
}

void ReplyParserDevicesTest::deviceCount()
{
    Form1->BefehlAuswerten("_COUNT|7");
    QCOMPARE(ShownText("Text63"), QString("7"));
}

void ReplyParserDevicesTest::errorList()
{
    OwdStatisticPage *statistic = Form1->TabItem22;
    statistic->ListBox9->addItem("old row");
    Parse({"LSTE1|_OWD1|28FF000000000001|_OWD_E_SUM|00012|_OWD_E_DAY|00003",
           "LSTE1|_OWD2|28FF000000000002|_OWD_E_SUM|00020|x"});

    // The first row loses its last character to a length limit, so 00003 ends as 0000 there.
    // Text335 still shows 00003, because it is read from the line and not from the shortened row.
    QCOMPARE(ListRows(statistic->ListBox9), QStringList({"_OWD1  28FF000000000001  _OWD_E_SUM  00012  _OWD_E_DAY  0000",
                                                         "_OWD2  28FF000000000002  _OWD_E_SUM  00020  x"}));
    // The sum comes from the latest line, 00020. The second line has no day value, so the 00003 of
    // the first one stays.
    QCOMPARE(statistic->Text333->text(), QString("00020"));
    QCOMPARE(statistic->Text335->text(), QString("00003"));
    // The time of arrival changes with each run, so only its form is checked, such as two digits
    // for the day and four for the year.
    QVERIFY(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} - \\d\\d:\\d\\d:\\d\\d$")
                .match(statistic->Text337->text())
                .hasMatch());
}

// The rows give just the end of the message, since it starts with the current date and time. The
// received line is repeated in full. Code 2 has an explanation, 13 and 14 give empty brackets, and
// an unknown code gives nothing after the last dash.
void ReplyParserDevicesTest::controllerErrorMessages_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("ending");

    QTest::newRow("subcommand 2") << "_ERR|2"
                                  << "  -  _ERR|2  -  (Subcommand 2 not defined)";
    QTest::newRow("13 with more") << "_ERR|13|x"
                                  << "  -  _ERR|13|x  -  ()";
    QTest::newRow("14") << "_ERR|14"
                        << "  -  _ERR|14  -  ()";
    QTest::newRow("unknown code") << "_ERR|7"
                                  << "  -  _ERR|7  -  ";
}

void ReplyParserDevicesTest::controllerErrorMessages()
{
    QFETCH(QString, line);
    QFETCH(QString, ending);
    QListWidget *messages = Form1->TabItem8->ListBox3;
    // The earlier message shows that a new one is added below and does not replace the list. The
    // new one is therefore expected at index 1, and it also becomes the current item.
    messages->addItem("earlier message");
    Form1->BefehlAuswerten(line);

    QCOMPARE(messages->count(), 2);
    const QListWidgetItem *item = messages->item(1);
    QVERIFY2(item->text().endsWith(ending), qPrintable(item->text()));
    QVERIFY(
        QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4}  -  \\d\\d:\\d\\d:\\d\\d  -  ").match(item->text()).hasMatch());
    QCOMPARE(item->foreground().color().rgba(), 0xFFFF0000u);
    QCOMPARE(messages->currentItem(), item);
    QCOMPARE(Tag(Form1->TabItem8->Circle15), 5);
}

// A controller that keeps reporting, or a peer that floods the link, must not grow a list without end.
void ReplyParserDevicesTest::listsKeepTheirLastRows_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("line");
    // The loop puts its counter in place of %1. X and Y enclose it, so a search for X100Y cannot
    // match part of another number. The list lines use _OWD2 because an _OWD1 line starts a new
    // list and would empty it each time.
    QTest::newRow("error messages") << "ListBox3" << "_ERR|X%1Y";
    QTest::newRow("device list") << "ListBox1" << "LST|_OWD2|X%1Y";
    QTest::newRow("device error list") << "ListBox9" << "LSTE1|_OWD2|X%1Y";
}

void ReplyParserDevicesTest::listsKeepTheirLastRows()
{
    QFETCH(QString, list);
    QFETCH(QString, line);
    // 600 lines against a limit of 500 rows drop the oldest 100, numbers 0 to 99. The first row
    // left is therefore X100Y and the last X599Y, which also shows that the order is kept.
    for (int i = 0; i < 600; ++i)
        Form1->BefehlAuswerten(line.arg(i));
    const QListWidget *rows = Form1->findChild<QListWidget *>(list);
    QCOMPARE(rows->count(), 500);
    QVERIFY2(rows->item(0)->text().contains("X100Y"), qPrintable(rows->item(0)->text()));
    QVERIFY(rows->item(499)->text().contains("X599Y"));
}

void ReplyParserDevicesTest::deleteAcknowledgements_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("deleteAllTag");
    QTest::addColumn<int>("deleteSelectedTag");
    QTest::addColumn<bool>("acknowledged");

    QTest::newRow("delete all asked") << "_DELALL|0" << 1 << 0 << true;
    QTest::newRow("delete selected asked") << "_DELNO|3" << 0 << 1 << true;
    // The keyword need not fit the request: _DELNO also answers a pending delete-all. What counts
    // is that one of the two tags is set.
    QTest::newRow("either keyword for either request") << "_DELNO|3" << 1 << 0 << true;
    QTest::newRow("not asked by this program") << "_DELALL|0" << 0 << 0 << false;
}

void ReplyParserDevicesTest::deleteAcknowledgements()
{
    QFETCH(QString, line);
    QFETCH(int, deleteAllTag);
    QFETCH(int, deleteSelectedTag);
    QFETCH(bool, acknowledged);
    // A tag of 1 on a button stands for a request that this program has sent and that waits for
    // its reply. With both at 0 the reply answers nothing of ours, and the marker must stay
    // hidden.
    SetTag(Form1->TabItem4->Button21, deleteAllTag);
    SetTag(Form1->TabItem4->TabItem20->Button25, deleteSelectedTag);
    Form1->BefehlAuswerten(line);
    // Both tags are expected at 0 whichever was set, so that a second reply does not count as
    // another acknowledgement.
    QCOMPARE(Tag(Form1->TabItem4->Button21), 0);
    QCOMPARE(Tag(Form1->TabItem4->TabItem20->Button25), 0);
    QCOMPARE(Opacity(ListChangedMarker()), acknowledged ? 1.0 : 0.0);
}

void ReplyParserDevicesTest::deleteMemoryAcknowledgement()
{
    OwdDevicesPage *devices = Form1->TabItem4;
    devices->Button109->setEnabled(false);
    devices->Button21->setEnabled(false);
    // The tag is still 0, so this reply was not asked for: the button stays disabled and the
    // marker hidden.
    Form1->BefehlAuswerten("_DELMEM|0");
    QVERIFY(!devices->Button109->isEnabled());
    QCOMPARE(Opacity(ListChangedMarker()), 0.0);

    // The same line now meets a pending request. It clears the tag, enables both buttons again and
    // shows the marker, so the difference comes from the tag alone.
    SetTag(devices->Button109, 1);
    Form1->BefehlAuswerten("_DELMEM|0");
    QCOMPARE(Tag(devices->Button109), 0);
    QVERIFY(devices->Button109->isEnabled());
    QVERIFY(devices->Button21->isEnabled());
    QCOMPARE(Opacity(ListChangedMarker()), 1.0);
}

void ReplyParserDevicesTest::listSaved_data()
{
    QTest::addColumn<int>("restoreState");
    QTest::addColumn<int>("acknowledgement");

    QTest::newRow("by hand") << 0 << 0;
    QTest::newRow("during a restore") << 59 << 4;
}

// _SAVE|0 confirms the device list, unlike _SAVE|1, which confirms the settings. It hides the
// marker and enables Button22 in both rows, but the acknowledgement 4 is left only while a restore
// is running.
void ReplyParserDevicesTest::listSaved()
{
    QFETCH(int, restoreState);
    QFETCH(int, acknowledgement);
    Form1->OwdRestoreState = restoreState;
    SetOpacity(ListChangedMarker(), 1);
    Form1->TabItem4->Button22->setEnabled(false);
    Form1->BefehlAuswerten("_SAVE|0");
    QCOMPARE(Opacity(ListChangedMarker()), 0.0);
    QVERIFY(Form1->TabItem4->Button22->isEnabled());
    QCOMPARE(Form1->OwdRestoreAck, quint8(acknowledgement));
}

// Outside a restore a changed id makes the program ask for the whole list again, and no
// acknowledgement is recorded because no restore waits for one.
void ReplyParserDevicesTest::idSetOutsideRestoreReloadsList()
{
    Form1->BefehlAuswerten("_SETOWDID|3");
    QCOMPARE(Form1->LastSentCommand, QString("get,owb,listall1"));
    QCOMPARE(Form1->OwdRestoreAck, quint8(0));
    QCOMPARE(Opacity(ListChangedMarker()), 1.0);
}

// The restore tells the replies apart by number: 1 for an id, 2 for a name, 3 for an article. A
// name set during a restore does not show the marker, while the other two do.
void ReplyParserDevicesTest::acknowledgementsDuringRestore_data()
{
    QTest::addColumn<int>("restoreState");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("acknowledgement");
    QTest::addColumn<bool>("marked");

    QTest::newRow("id") << 189 << "_SETOWDID|3" << 1 << true;
    QTest::newRow("name") << 187 << "_NAME|OWD_1|cellar" << 2 << false;
    QTest::newRow("article") << 179 << "_ART|OWD_3|11340" << 3 << true;
    // In state 1 the article reply is too early to count as an acknowledgement, so 0 stays. The
    // marker appears all the same.
    QTest::newRow("article before the restore's id step") << 1 << "_ART|OWD_3|11340" << 0 << true;
}

void ReplyParserDevicesTest::acknowledgementsDuringRestore()
{
    QFETCH(int, restoreState);
    QFETCH(QString, line);
    QFETCH(int, acknowledgement);
    QFETCH(bool, marked);
    // The device has to be listed before the restore state is set. From state 11 on list lines are
    // dropped, and 179, 187 and 189 are well past that.
    Form1->BefehlAuswerten(FirstDevice);
    Form1->OwdRestoreState = restoreState;
    Form1->BefehlAuswerten(line);
    QCOMPARE(Form1->OwdRestoreAck, quint8(acknowledgement));
    // During a restore no reply triggers a reload, and the name reply does not rename the row
    // either, although it names the listed device 1.
    QCOMPARE(Form1->LastSentCommand, QString());
    QCOMPARE(ListRows(DeviceList()), QStringList{FirstRow});
    QCOMPARE(Opacity(ListChangedMarker()), marked ? 1.0 : 0.0);
}

void ReplyParserDevicesTest::nameSetByHandRenamesTheNamedDevice()
{
    Parse({FirstDevice, "LST|_OWD4|28FF000000000004|0|DS1820|old name", "LST|_OWD2|28FF000000000002|0|0|"});
    // A different device is selected on purpose. The name has to go to the device named in the
    // reply, OWD_4 in row 1, and neither to the selection nor to the row with that number.
    DeviceList()->setCurrentRow(2);
    Form1->BefehlAuswerten("_NAME|OWD_4|Kitchen");
    // Only the last field of the row changes, from "old name" to "Kitchen"; id, article and type
    // stay as they were.
    QCOMPARE(ListRows(DeviceList()),
             QStringList({FirstRow, "_OWD4  28FF000000000004  0  DS1820  Kitchen", "_OWD2  28FF000000000002  0  0  "}));
    QCOMPARE(Opacity(ListChangedMarker()), 1.0);

    // A device without a row, or a number out of range, renames nothing.
    Parse({"_NAME|OWD_9|Cellar", "_NAME|OWD_x|Cellar"});
    QCOMPARE(DeviceList()->item(1)->text(), QString("_OWD4  28FF000000000004  0  DS1820  Kitchen"));
}

// "0" and "-" are what the value and the texts hold before a line is accepted. Rows that expect
// them show that the line was ignored.
void ReplyParserDevicesTest::selectedDeviceValues_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("mainValue"); // OwdValues[0]
    QTest::addColumn<QString>("text111");   // shown for the main value / channel 1
    QTest::addColumn<QString>("text112");   // channel 2
    QTest::addColumn<bool>("channel2Enabled");

    QTest::newRow("main value") << 3 << QStringList{"_OWD3|21.5"} << "21.5"
                                << "21.5"
                                << "-" << false;
    QTest::newRow("main value cut to 10") << 3 << QStringList{"_OWD3|123456789012"} << "1234567890"
                                          << "1234567890"
                                          << "-" << false;
    // A main value of 0 gives way to channel 1 in the shown text only: Text111 shows 1 while the
    // stored main value stays 0.
    QTest::newRow("channel 1 stands in for main value 0") << 3 << QStringList{"_OWD3|0", "_OWD3_1|1"} << "0"
                                                          << "1"
                                                          << "-" << false;
    QTest::newRow("channel 2 and the older main value") << 3 << QStringList{"_OWD3|21.5", "_OWD3_2|7"} << "21.5"
                                                        << "21.5"
                                                        << "7" << true;
    QTest::newRow("two-digit device") << 12 << QStringList{"_OWD12|5"} << "5"
                                      << "5"
                                      << "-" << false;
    QTest::newRow("other device") << 3 << QStringList{"_OWD4|9"} << "0"
                                  << "-"
                                  << "-" << false;
    // The number is compared as a whole, so the beginning _OWD3 of _OWD30 is no match.
    QTest::newRow("device 3 is not device 30") << 3 << QStringList{"_OWD30|9"} << "0"
                                               << "-"
                                               << "-" << false;
    // 0 means that no device is selected, so a line for _OWD0 must not be taken as a match.
    QTest::newRow("no device selected") << 0 << QStringList{"_OWD0|9"} << "0"
                                        << "-"
                                        << "-" << false;
    // This row and the two below contain _OWD3| but carry debug text, an error count or a finder
    // reply. Matching on the device number alone would show them as measured values.
    QTest::newRow("debug line") << 3 << QStringList{"_OWD3|DBG 5"} << "0"
                                << "-"
                                << "-" << false;
    QTest::newRow("error-list row of the device") << 3 << QStringList{"LSTE1|_OWD3|28FF000000000003|00012"} << "0"
                                                  << "-"
                                                  << "-" << false;
    QTest::newRow("finder reply of the device") << 3 << QStringList{"_OWD3|FINDOWD|1|120|0|45"} << "0"
                                                << "-"
                                                << "-" << false;
}

void ReplyParserDevicesTest::selectedDeviceValues()
{
    QFETCH(int, selected);
    QFETCH(QStringList, lines);
    QFETCH(QString, mainValue);
    QFETCH(QString, text111);
    QFETCH(QString, text112);
    QFETCH(bool, channel2Enabled);
    // The number has to be set before parsing, because values of other devices are dropped and not
    // kept for a later selection.
    Form1->SelectedOwdNo = quint8(selected);
    Parse(lines);
    OwdStandardPage *panel = Form1->TabItem4->TabItem20;
    QCOMPARE(Form1->OwdValues[0], mainValue);
    QCOMPARE(panel->Text111->text(), text111);
    // A dash stands for no value, so the enabled state follows from the expected text and needs no
    // column of its own. Channel 2 has one.
    QCOMPARE(panel->Text111->isEnabled(), text111 != "-");
    QCOMPARE(panel->Text103->isEnabled(), text111 != "-");
    QCOMPARE(panel->Text112->text(), text112);
    QCOMPARE(panel->Text112->isEnabled(), channel2Enabled);
    QCOMPARE(panel->Text104->isEnabled(), channel2Enabled);
}

void ReplyParserDevicesTest::finderSettings_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("values"); // ComboEdit21, 20, 19, 18, 22, 26, 25, 24

    const QStringList settings{"1|a", "2|120", "3|1", "4|d", "5|e", "6|f", "7|g", "8|h"};
    QTest::newRow("header and eight lines")
        << QStringList{"_OWD100|FINDSET"} + settings << QStringList{"a", "120", "1", "d", "e", "f", "g", "h"};
    QTest::newRow("a line in between shifts them")
        << QStringList{"_OWD100|FINDSET", "_OWD3|21.5"} + settings << QStringList{"", "", "", "", "", "", "", ""};
    QTest::newRow("values cut to six") << QStringList{"_OWD100|FINDSET", "1|1234567"}
                                       << QStringList{"123456", "", "", "", "", "", "", ""};
    // Lines like 1|a carry no keyword, so they count only after the _OWD100|FINDSET header.
    QTest::newRow("without header") << settings << QStringList{"", "", "", "", "", "", "", ""};
}

void ReplyParserDevicesTest::finderSettings()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, values);
    Parse(lines);
    const QStringList editors{"ComboEdit21", "ComboEdit20", "ComboEdit19", "ComboEdit18",
                              "ComboEdit22", "ComboEdit26", "ComboEdit25", "ComboEdit24"};
    for (int k = 0; k < 8; ++k)
        QCOMPARE(ShownText(editors[k]), values[k]);
}

void ReplyParserDevicesTest::finderIndicator_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<quint32>("fill");

    QTest::newRow("on") << "_FINDOWD|3|1" << 0xFFFF8C00u;
    QTest::newRow("off") << "_FINDOWD|3|0" << 0xF0E0E0E0u;
    // 13 ends in the selected 3, so a loose comparison would match it. The start colour has to
    // stay.
    QTest::newRow("other device") << "_FINDOWD|13|1" << 0x12345678u;
}

void ReplyParserDevicesTest::finderIndicator()
{
    QFETCH(QString, line);
    QFETCH(quint32, fill);
    Form1->SelectedOwdNo = 3;
    // This start colour is neither the orange nor the grey, so a change to either is noticed, and
    // so is a line that changes nothing.
    Form1->TabItem4->TabItem21->Circle19->SetFill(0x12345678);
    Form1->BefehlAuswerten(line);
    QCOMPARE(Form1->TabItem4->TabItem21->Circle19->Fill(), fill);
}

void ReplyParserDevicesTest::finderStatus()
{
    OwdSensorFinderPage *finder = Form1->TabItem4->TabItem21;
    Form1->SelectedOwdNo = 3;
    Form1->SensorFinderActive = 1;
    // After FINDOWD come the on/off state, the 120 for Text285, a field not checked here, and the
    // 45 for Text287. Further fields do no harm.
    Form1->BefehlAuswerten("_OWD3|FINDOWD|1|120|0|45|1|2|3|4");
    QCOMPARE(finder->Circle19->Fill(), 0xFFFF8C00u);
    QCOMPARE(finder->Text285->text(), QString("120"));
    QCOMPARE(finder->Text287->text(), QString("45"));
    QCOMPARE(Form1->SensorFinderActive, quint8(1));

    // The state 0 turns the indicator grey and also ends the active finder, which the reply before
    // left at 1. The long value keeps its first five characters.
    Form1->BefehlAuswerten("_OWD3|FINDOWD|0|1234567|0|45");
    QCOMPARE(finder->Circle19->Fill(), 0xF0E0E0E0u);
    QCOMPARE(finder->Text285->text(), QString("12345"));
    QCOMPARE(Form1->SensorFinderActive, quint8(0));
}

void ReplyParserDevicesTest::finderNotAvailable()
{
    OwdSensorFinderPage *finder = Form1->TabItem4->TabItem21;
    Form1->SelectedOwdNo = 3;
    Form1->SensorFinderActive = 1;
    finder->Circle19->SetFill(0xFFFF8C00);
    // _INF stands where the on/off state would be and means that there is no status to read. The
    // finder ends, both values become dashes, and a fixed message is shown in place of the
    // received NO FINDER.
    Form1->BefehlAuswerten("_OWD3|FINDOWD|_INF|NO FINDER");
    QCOMPARE(Form1->SensorFinderActive, quint8(0));
    QCOMPARE(finder->Circle19->Fill(), 0xF0E0E0E0u);
    QCOMPARE(finder->Text285->text(), QString("---"));
    QCOMPARE(finder->Text287->text(), QString("---"));
    QCOMPARE(finder->Text308->text(), QString("NOT AVAILABLE FOR THIS OWD"));
    QCOMPARE(Opacity(finder->Text308), 1.0);
}

void ReplyParserDevicesTest::sensorData()
{
    OwdSensorFinderPage *finder = Form1->TabItem4->TabItem21;
    // The timeout, the message and the button are all set to the opposite of what the reply should
    // leave, so that each check proves a change.
    Form1->FinderReplyTimeout = 3;
    SetOpacity(finder->Text308, 1);
    finder->Button104->setEnabled(false);
    Form1->BefehlAuswerten("DLST|_OWD03|11340|0122|1.2|3|1.0|2|5|1");
    QCOMPARE(Form1->FinderReplyTimeout, 0);
    QCOMPARE(Opacity(finder->Text308), 0.0);
    // The device number loses its leading zero, so _OWD03 is shown as 3, but 0122 keeps it because
    // that field is copied as text.
    const QStringList texts{"3", "11340", "0122", "1.2", "3", "1.0", "2", "5", "1"};
    const QStringList names{"Text293", "Text295", "Text297", "Text299", "Text301",
                            "Text303", "Text305", "Text307", "Text310"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(ShownText(names[i]), texts[i]);
    QVERIFY(finder->Button104->isEnabled());

    // The first line has enabled the button, so it is disabled again here. The last field, now 0,
    // must leave it that way.
    finder->Button104->setEnabled(false);
    Form1->BefehlAuswerten("DLST|_OWD03|11340|0122|1.2|3|1.0|2|5|0");
    QVERIFY(!finder->Button104->isEnabled());
}

// The line has no underscore before OWD3, so it is no value line even though device 3 is selected.
// The checks go through the value, the finder line counter, both lists, the factory key and the
// compare delay, and all are expected at their start values.
void ReplyParserDevicesTest::modbusDataLineOnlyPassesThrough()
{
    Form1->SelectedOwdNo = 3;
    Form1->BefehlAuswerten("OWD3|MODBUS-DATA:0,12,");
    QCOMPARE(Form1->OwdValues[0], QString("0"));
    QCOMPARE(Form1->FindSetLine, -1);
    QCOMPARE(DeviceList()->count(), 0);
    QCOMPARE(Form1->TabItem8->ListBox3->count(), 0);
    QCOMPARE(Form1->FactoryReplyKey, QString());
    QCOMPARE(Form1->SettingsCompareDelay, 0);
}

// This makes a main of its own, so this file and the controller test are built as two programs and
// share neither Form1 nor their Parse helpers.
QTEST_MAIN(ReplyParserDevicesTest)
#include "reply_parser_devices_test.moc"
