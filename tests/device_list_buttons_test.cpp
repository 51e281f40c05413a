/*
 * Drives the buttons and fields of the device list with no controller attached and checks what
 * goes out and what changes on the page. The tests start from new windows with three rows in both
 * lists, run a click or handler inside SentBy, then compare the recorded command, the messages and
 * the widget states. No reply can arrive by itself, so tests that need one pass its text to
 * BefehlAuswerten. The helpers reach the pages through the global Form1, so they work only between
 * init() and cleanup().
 */
#include <QComboBox>
#include <QKeyEvent>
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
#include "projects/project_expert_restore_page.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/windows.h"

namespace {

// Differs from an empty string, so a comparison can tell "no command" from "an empty command".
const QString Nothing = "<nothing sent>";

// Looked up at each call, so no page pointer is carried from one test's windows into the next.
OwdDevicesPage *Devices()
{
    return Form1->TabItem4;
}

OwdStandardPage *Info()
{
    return Form1->TabItem4->TabItem20;
}

// Puts the marker in place, runs the action and reads back the recorded command. Only the last
// command is seen: if an action sends two, the first is lost. Commands sent after the action
// returns are not seen either.
QString SentBy(const std::function<void()> &action)
{
    Form1->LastSentCommand = Nothing;
    action();
    return Form1->LastSentCommand;
}

// Three devices in both lists, the third selected.
void FillLists()
{
    // The device numbers 1, 2 and 7 do not match the positions 1, 2 and 3. On the third row a test
    // can therefore tell whether a command uses the position (3) or the number (7).
    const QStringList rows{"_OWD1  28FF000000000001  0  DS1820  Hall", "_OWD2  3A00000012345601  0  11340  Lights",
                           "_OWD7  3A00000012345602  0  11361  Shutters"};
    Devices()->ListBox1->addItems(rows);
    Form1->RESTORE->ListBox5->addItems(rows);
    // Follows addItems, because an empty list has no row 2 to select.
    Devices()->ListBox1->setCurrentRow(2);
    Info()->ComboEdit14->setEditText("5");
    Form1->OwdListLoaded = 1;
}

// The messages shown since the last call, as "caption: text"; the send routine's note that no controller is
// connected is left out.
QStringList TakeMessages()
{
    QStringList messages;
    for (const TForm7::ShownMessage &message : Form7->Shown) {
        if (message.Text != "PLEASE CONNECT TO CONTROLLER.")
            messages << message.Caption + ": " + message.Text;
    }
    // Emptied after reading, so that the next call returns only messages shown later.
    Form7->Shown.clear();
    return messages;
}

// A key released in a field after its text was typed.
void Type(QLineEdit *field, const QString &text)
{
    // setText produces no key event, so handling tied to a key release runs only through the event
    // sent below.
    field->setText(text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    // sendEvent delivers before it returns, so a length check has already cut the text and shown
    // its message when Type ends. It also takes no ownership, which the event on the stack relies
    // on.
    QApplication::sendEvent(field, &release);
}

// True only when both lists, the label and the combo box are all reset. False means that at least
// one of them still holds something.
bool ListsEmpty()
{
    return Devices()->ListBox1->count() == 0 && Form1->RESTORE->ListBox5->count() == 0 &&
           Info()->Text65->text() == "---" && Info()->ComboEdit14->currentText().isEmpty();
}

} // namespace

// The buttons of the device list and the device fields, without a controller: what they send and what they
// change on the page.
class DeviceListButtonsTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    // Runs before each data row too, so no row sees the changes of the one before. The windows
    // must exist before FillLists reaches into them.
    void init()
    {
        Windows = new TestWindows;
        FillLists();
    }
    // Qt Test calls this even after a failed comparison has left the test early, so the windows
    // are still deleted.
    void cleanup() { delete Windows; }

    void deleteAll_data();
    void deleteAll();
    void deleteMemory_data();
    void deleteMemory();
    void deleteSelected();
    void deleteWithoutSelection();
    void save();
    void runToggle_data();
    void runToggle();
    void reload_data();
    void reload();
    void errorListReload();
    void count();
    void nameLength_data();
    void nameLength();
    void idLength_data();
    void idLength();
    void nameAndIdNeedADevice();
    void nameFromAProjectCarriesNoLineEnd();
    void articleOpensTheProductList_data();
    void articleOpensTheProductList();
};

void DeviceListButtonsTest::deleteAll_data()
{
    QTest::addColumn<quint8>("answer");
    // The cast is needed because the value's type must be exactly the column's type, which QFETCH
    // names again.
    QTest::newRow("NO") << quint8(TForm7::AnswerNo);
    QTest::newRow("YES") << quint8(TForm7::AnswerYes);
}

void DeviceListButtonsTest::deleteAll()
{
    QFETCH(quint8, answer);
    // Queued before the click, because the question is asked and answered while the click is still
    // running.
    Form7->ScriptAnswers({answer});
    const bool yes = answer == TForm7::AnswerYes;

    const QString sent = SentBy([] { Devices()->Button21->click(); });

    QCOMPARE(TakeMessages(), QStringList{"WARNING: ARE YOU SURE PLEASE CLICK \"YES\" FOR DELETE ALL OWD-DEVICES!"});
    QCOMPARE(sent, yes ? QString("set,owb,delall") : Nothing);
    // Stays at 1 after YES because no acknowledgement comes in here. The lists are emptied by the
    // click itself, without waiting for a reply.
    QCOMPARE(Tag(Devices()->Button21), yes ? 1 : 0);
    QCOMPARE(ListsEmpty(), yes);
    QCOMPARE(Form1->OwdListLoaded, quint8(yes ? 0 : 1));
}

void DeviceListButtonsTest::deleteMemory_data()
{
    QTest::addColumn<quint8>("answer");
    QTest::newRow("NO") << quint8(TForm7::AnswerNo);
    QTest::newRow("YES") << quint8(TForm7::AnswerYes);
}

void DeviceListButtonsTest::deleteMemory()
{
    QFETCH(quint8, answer);
    Form7->ScriptAnswers({answer});
    const bool yes = answer == TForm7::AnswerYes;

    // Starts from the menu entry, yet the pending state is checked on Button109. After YES both
    // delete buttons stay disabled until the acknowledgement.
    const QString sent = SentBy([] { Form1->MenuItem4->trigger(); });

    QCOMPARE(TakeMessages(), QStringList{"WARNING: ARE YOU SURE PLEASE CLICK \"YES\" FOR DELETE CONTROLLER MEMORY!"});
    QCOMPARE(sent, yes ? QString("set,owb,delmem") : Nothing);
    QCOMPARE(Tag(Devices()->Button109), yes ? 1 : 0);
    QCOMPARE(Devices()->Button109->isEnabled(), !yes);
    QCOMPARE(Devices()->Button21->isEnabled(), !yes);
    QCOMPARE(ListsEmpty(), yes);

    // The controller's acknowledgement enables both again and reloads the list.
    if (yes) {
        QCOMPARE(SentBy([] { Form1->BefehlAuswerten("_DELMEM|0"); }), QString("get,owb,listall1"));
        QVERIFY(Devices()->Button109->isEnabled());
        QVERIFY(Devices()->Button21->isEnabled());
    }
}

// The controller deletes by position: the third row goes, whatever device number it shows.
void DeviceListButtonsTest::deleteSelected()
{
    // Made visible first, so that the 0.0 below shows that the delete hid it.
    SetOpacity(Info()->Text91, 1);

    // Row index 2 becomes position 3, although the row reads _OWD7.
    QCOMPARE(SentBy([] { Info()->Button25->click(); }), QString("set,owb,delno,3"));

    QCOMPARE(Tag(Info()->Button25), 1);
    QVERIFY(ListsEmpty());
    QCOMPARE(Opacity(Info()->Text91), 0.0);
    // No question before this delete.
    QCOMPARE(TakeMessages(), QStringList());
}

void DeviceListButtonsTest::deleteWithoutSelection()
{
    // Row -1 leaves the list without a current row. The click must then send nothing, keep the
    // three rows and leave Text91 visible.
    Devices()->ListBox1->setCurrentRow(-1);

    QCOMPARE(SentBy([] { Info()->Button25->click(); }), Nothing);

    QCOMPARE(Opacity(Info()->Text91), 1.0);
    QCOMPARE(Tag(Info()->Button25), 0);
    QCOMPARE(Devices()->ListBox1->count(), 3);
}

// The button stays disabled from the click until "_SAVE|0" is evaluated, which keeps a second save
// from starting in between.
void DeviceListButtonsTest::save()
{
    QCOMPARE(SentBy([] { Devices()->Button22->click(); }), QString("set,owb,save"));
    QVERIFY(!Devices()->Button22->isEnabled());
    Form1->BefehlAuswerten("_SAVE|0");
    QVERIFY(Devices()->Button22->isEnabled());
}

// The command asks for the opposite of the last reported state: "_RUN|1" leads to run,0 and
// "_RUN|0" to run,1. With no report yet, the bus counts as paused.
void DeviceListButtonsTest::runToggle_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("sent");
    QTest::newRow("bus runs") << "_RUN|1"
                              << "set,sys,run,0";
    QTest::newRow("bus paused") << "_RUN|0"
                                << "set,sys,run,1";
    QTest::newRow("no state yet") << ""
                                  << "set,sys,run,1";
}

void DeviceListButtonsTest::runToggle()
{
    QFETCH(QString, reply);
    QFETCH(QString, sent);
    if (!reply.isEmpty())
        Form1->BefehlAuswerten(reply);
    QCOMPARE(SentBy([] { Form1->Button8->click(); }), sent);
}

// Tag 1 makes the click reset the page without asking for the list; tag 0 does both.
void DeviceListButtonsTest::reload_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("sent");
    QTest::newRow("by hand") << 0 << "get,owb,listall1";
    QTest::newRow("at a new link") << 1 << Nothing;
}

// Fields, labels and flags are first given values that differ from the reset state, so that the
// comparisons after the click can fail if a reset is left out.
void DeviceListButtonsTest::reload()
{
    QFETCH(int, tag);
    QFETCH(QString, sent);
    OwdSensorFinderPage *finder = Devices()->TabItem21;
    Form1->SensorFinderActive = 1;
    Form1->FinderReplyTimeout = 3;
    finder->Text285->setText("4");
    finder->Text310->setText("1");
    finder->Button104->setEnabled(true);
    finder->Circle19->SetFill(Colours::Active);
    SetOpacity(finder->Text308, 1);
    Devices()->Button22->setEnabled(false);
    Info()->Edit15->setText("Shutters");
    SetTag(Devices()->Button20, tag);

    QCOMPARE(SentBy([] { Devices()->Button20->click(); }), sent);

    // The tag works for one click: after a silent reset it is back at 0, and the next click
    // requests the list again.
    QCOMPARE(Tag(Devices()->Button20), 0);
    QCOMPARE(Form1->SelectedOwdNo, quint8(0));
    QVERIFY(ListsEmpty());
    QVERIFY(Devices()->Button22->isEnabled());
    for (QLabel *text : {Info()->Text69, Info()->Text70, Info()->Text72})
        QCOMPARE(text->text(), QString("---"));
    QVERIFY(Info()->Edit15->text().isEmpty());
    QVERIFY(Info()->Edit16->text().isEmpty());
    QCOMPARE(Form1->SensorFinderActive, quint8(0));
    QCOMPARE(Form1->FinderReplyTimeout, 0);
    QCOMPARE(finder->Text285->text(), QString("-"));
    QCOMPARE(finder->Text310->text(), QString("-"));
    QVERIFY(!finder->Button104->isEnabled());
    QCOMPARE(finder->Circle19->Fill(), Colours::Inactive);
    QCOMPARE(Opacity(finder->Text308), 0.0);
}

// The old row and the old total must go at the click. No new rows can arrive here, so the list
// stays empty and the labels stay at "---".
void DeviceListButtonsTest::errorListReload()
{
    OwdStatisticPage *statistic = Form1->TabItem22;
    statistic->ListBox9->addItem("_OWD1  28FF000000000001  00002");
    statistic->Text333->setText("00007");

    QCOMPARE(SentBy([statistic] { statistic->Button110->click(); }), QString("get,owb,listerr,1"));

    QCOMPARE(statistic->ListBox9->count(), 0);
    for (QLabel *text : {statistic->Text333, statistic->Text335, statistic->Text337})
        QCOMPARE(text->text(), QString("---"));
}

void DeviceListButtonsTest::count()
{
    QCOMPARE(SentBy([] { Devices()->Button2->click(); }), QString("get,owb,count"));
}

void DeviceListButtonsTest::nameLength_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("messages");

    // A named empty list, because a bare pair of braces gives the streaming operator no type to
    // deduce.
    const QStringList none;
    QTest::newRow("18 characters") << "Living room lights"
                                   << "Living room lights" << none;
    QTest::newRow("19 characters") << "Living room lights!"
                                   << "Living room lights" << QStringList{"INFORMATION: MAXIMUM LENGTH (18) REACHED."};
}

void DeviceListButtonsTest::nameLength()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QStringList, messages);
    // A disabled widget ignores key events, so the release sent by Type would have no effect on
    // the field.
    Info()->Edit15->setEnabled(true);
    Form1->SelectedOwdNo = 7;

    Type(Info()->Edit15, typed);

    QCOMPARE(Info()->Edit15->text(), kept);
    QCOMPARE(TakeMessages(), messages);
    // The handler is called directly, because click() does nothing on a disabled button.
    QCOMPARE(SentBy([] { Form1->Button53Click(); }), "set,owd,name,7," + kept);
    // A name filled in from a list row may use the command's 20 characters, but no more.
    Info()->Edit15->setText("Twenty-one characters");
    // Two limits apply. Typing cuts at 18 on key release, but setText bypasses that, so the
    // handler cuts the 21 characters to 20 and the final "s" is lost.
    QCOMPARE(SentBy([] { Form1->Button53Click(); }), QString("set,owd,name,7,Twenty-one character"));
}

void DeviceListButtonsTest::idLength_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("16 characters") << "28FF000000000009"
                                   << "set,owd,id,7,28FF000000000009" << QStringList{};
    QTest::newRow("17th character cut") << "28FF0000000000091"
                                        << "set,owd,id,7,28FF000000000009"
                                        << QStringList{"INFORMATION: LENGTH SERIALNUMBER 16 CHARACTERS."};
    // A number that is too long is shortened and still sent, but one that is too short cannot be
    // completed and is refused.
    QTest::newRow("15 characters") << "28FF00000000000" << Nothing
                                   << QStringList{"INFORMATION: THE LENGTH MUST BE EXACTLY 16 CHARACTERS."};
    QTest::newRow("characters not checked") << "not hex at all!!"
                                            << "set,owd,id,7,not hex at all!!" << QStringList{};
}

void DeviceListButtonsTest::idLength()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(QStringList, messages);
    Info()->Edit16->setEnabled(true);
    Form1->SelectedOwdNo = 7;

    Type(Info()->Edit16, typed);
    // Typing and sending both happen before the messages are taken, so the expected list covers
    // the two steps together.
    const QString command = SentBy([] { Form1->Button55Click(); });

    QCOMPARE(command, sent);
    QCOMPARE(TakeMessages(), messages);
}

void DeviceListButtonsTest::nameAndIdNeedADevice()
{
    Form1->SelectedOwdNo = 0;
    // Both fields hold acceptable text, so the missing selection (number 0) is the only reason
    // left to refuse. Each handler reports it once.
    Info()->Edit15->setText("Hall");
    Info()->Edit16->setText("28FF000000000009");

    QCOMPARE(SentBy([] { Form1->Button53Click(); }), Nothing);
    QCOMPARE(SentBy([] { Form1->Button55Click(); }), Nothing);
    QCOMPARE(TakeMessages(), (QStringList{"INFORMATION: NO OWD SELECTED.", "INFORMATION: NO OWD SELECTED."}));
}

// A line end inside a name would end the command early and send the rest as a second command.
void DeviceListButtonsTest::nameFromAProjectCarriesNoLineEnd()
{
    Form1->SelectedOwdNo = 3;
    Info()->Edit15->setText(QString("Hall\r\nset,owb,delall"));

    // The line end is dropped and the text around it joined. The result has 18 characters, below
    // the limit of 20, so nothing else is cut.
    QCOMPARE(SentBy([] { Form1->Button53Click(); }), QString("set,owd,name,3,Hallset,owb,delall"));
}

void DeviceListButtonsTest::articleOpensTheProductList_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("article");
    QTest::addColumn<bool>("opened");

    QTest::newRow("device with article") << 2 << "11361" << true;
    QTest::newRow("article ---") << 2 << "---" << false;
    QTest::newRow("article none") << 2 << "none" << false;
    QTest::newRow("no row selected") << -1 << "11361" << false;
}

void DeviceListButtonsTest::articleOpensTheProductList()
{
    QFETCH(int, row);
    QFETCH(QString, article);
    QFETCH(bool, opened);
    Devices()->ListBox1->setCurrentRow(row);
    Info()->Text70->setText(article);
    // Starts at the opposite of the expected result: visible when the window should open, hidden
    // when the click should be refused.
    SetOpacity(Info()->Text132, opened ? 1 : 0);

    Info()->Button27->click();

    QCOMPARE(Form2->isVisible(), opened);
    QCOMPARE(Opacity(Info()->Text132), opened ? 0.0 : 1.0);
    // Here the number comes from the row's text: the third row gives 7, not its position 3. A
    // refused click leaves 0.
    QCOMPARE(Form1->ProductListOwdNo, quint8(opened ? 7 : 0));
}

QTEST_MAIN(DeviceListButtonsTest)
#include "device_list_buttons_test.moc"
