/*
 * Clicks the handlers of a Qt main window and checks three results: the command text left in
 * LastSentCommand, the notes collected in Form7->Shown and the texts of controls afterwards. In
 * the main table a row names its action; Prepare() puts controls into the wanted state, Actions()
 * turns the name into a handler call, and Messages() and ShownText() read the outcome. The tests
 * share state through Form1 and Form7, so init() creates a TestWindows before each test or row and
 * cleanup() deletes it. Within a test the order matters: prepare the controls, script an answer,
 * reset LastSentCommand, then click. The clock test stands apart and compares two functions that
 * build command text from a given time and date.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "control_text.h"
#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/factory_page.h"
#include "test_windows.h"
#include "workbench/controller_commands.h"
#include "workbench/data_debug_page.h"
#include "workbench/digital_io_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

// Placed in LastSentCommand before a click, so a handler that sends nothing leaves it there; an
// empty string could not be told from an empty command.
const QString NothingSent = "<nothing sent>";
// Compared by equality in Messages(), so it has to match the shown text character for character.
// Otherwise the note would turn up in rows that expect no message.
const QString PleaseConnect = "PLEASE CONNECT TO CONTROLLER.";

// Lets a data row choose a handler by name. The lambdas read Form1 when they are called, not when
// the map is built, so one static map keeps working although the windows are set up again for each
// row.
const QMap<QString, std::function<void()>> &Actions()
{
    static const QMap<QString, std::function<void()>> actions = {
        {"latitude", [] { Form1->Button113Click(); }},
        {"longitude", [] { Form1->Button114Click(); }},
        {"height", [] { Form1->Button115Click(); }},
        {"long text", [] { Form1->Button116Click(); }},
        {"short text", [] { Form1->Button117Click(); }},
        {"temperature min", [] { Form1->Button119Click(); }},
        {"temperature max", [] { Form1->Button120Click(); }},
        {"humidity max", [] { Form1->Button121Click(); }},
        {"dewpoint max", [] { Form1->Button122Click(); }},
        {"system alarm", [] { Form1->Button123Click(); }},
        {"output 1", [] { Form1->Text45Click(); }},
        {"output 3", [] { Form1->Text47Click(); }},
        {"output 5", [] { Form1->Text49Click(); }},
        {"controller number", [] { Form1->Button9Click(); }},
        {"show info", [] { Form1->Button35Click(); }},
        {"show setting", [] { Form1->Button36Click(); }},
        {"show owd", [] { Form1->Button37Click(); }},
        {"factory settings", [] { Form1->Button38Click(); }},
        {"factory default", [] { Form1->Button16Click(); }},
        {"save permanent", [] { Form1->Button19Click(); }},
        {"DIO get", [] { Form1->Button93Click(); }},
        {"DIO set", [] { Form1->Button14Click(); }},
        {"finder", [] { Form1->Button104Click(); }},
        {"bus position", [] { Form1->Button106Click(); }},
        {"move", [] { Form1->Button26Click(); }},
    };
    return actions;
}

// "Name=value": a control's text, an LED's fill ("Circle3=#FFFF8C00"), the spin box's value or the selected
// device ("SelectedOwdNo=5").
void Prepare(const QString &setting)
{
    // Splits at the first "=" only: the name is what stands before it, the value is all that
    // follows, further "=" signs included. "Edit35=" therefore sets an empty text.
    const QString name = setting.section(u'=', 0, 0);
    const QString value = setting.section(u'=', 1);
    // The selected device is a plain member of Form1 and not a widget, so it must be dealt with
    // before the lookup by object name.
    if (name == u"SelectedOwdNo") {
        Form1->SelectedOwdNo = quint8(value.toInt());
        return;
    }
    QWidget *control = Form1->findChild<QWidget *>(name);
    // QVERIFY2 returns from Prepare() alone. With an unknown name the test is recorded as failed,
    // but the calling test function still runs on.
    QVERIFY2(control, qPrintable(name));
    // The control's type decides how the value is applied. A spin box clamps the number to its
    // range, and an LED takes hexadecimal after the leading "#" is dropped, so "#FFFF8C00" becomes
    // 0xFFFF8C00. A widget of another type is left unchanged without any failure.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(value);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setEditText(value);
    else if (auto *spin = qobject_cast<QSpinBox *>(control))
        spin->setValue(value.toInt());
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(value);
    else if (auto *led = qobject_cast<Circle *>(control))
        led->SetFill(value.mid(1).toUInt(nullptr, 16));
}

// The messages shown, without the send routine's own note of a missing link.
QStringList Messages()
{
    // Caption and text are joined, so a row also checks the kind of note: "WARNING: ..." and
    // "QUESTION: ..." do not match each other. The order of showing is kept.
    QStringList messages;
    for (const TForm7::ShownMessage &message : Form7->Shown) {
        if (message.Text != PleaseConnect)
            messages.append(message.Caption + ": " + message.Text);
    }
    return messages;
}

} // namespace

// The single commands of the controller information, location, alarm, I/O and reset pages and of the settings,
// finder, move and DIO buttons: what each sends for what the user typed, and which notes it shows.
class ControllerPagesTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    // QtTest calls init() before and cleanup() after each test function and each data row, also
    // when a check failed, so one row's TestWindows is never handed to the next.
    void init() { Windows = new TestWindows; }
    void cleanup() { delete Windows; }

    void commands_data()
    {
        // The columns fix the order and the types of the values streamed into each row below, and
        // commands() fetches them by these names. A new column needs a value in every row.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("prepared");
        QTest::addColumn<quint8>("answer"); // 0: the question is closed without one
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("shown"); // "Control=text" afterwards

        // Typed constants are needed because QtTest refuses a value whose type differs from its
        // column; a bare 0 would be an int, not a quint8.
        const quint8 none = 0;
        const quint8 no = TForm7::AnswerNo;
        const quint8 yes = TForm7::AnswerYes;
        // Builds the one-element list for a row that expects a single note captioned INFORMATION.
        const auto info = [](const QString &text) { return QStringList{"INFORMATION: " + text}; };

        QTest::newRow("latitude") << "latitude" << QStringList{"Edit32=48.123456"} << none
                                  << "set,sys,latitude,48.123456" << QStringList() << QStringList();
        // Too long an input is cut and still sent, with a note. "48.123456789012" has 15
        // characters and its first 12 are "48.123456789"; the edit field keeps the full text.
        QTest::newRow("latitude of 15 characters")
            << "latitude" << QStringList{"Edit32=48.123456789012"} << none << "set,sys,latitude,48.123456789"
            << info("THE INPUT LENGTH IS LIMITED TO 12 CHARACTERS.") << QStringList{"Edit32=48.123456789012"};
        // The carriage return and line feed are dropped and the rest is joined, "48.1" and "set"
        // giving "48.1set", so the command stays on one line.
        QTest::newRow("latitude with a pasted line break")
            << "latitude" << QStringList{"Edit32=48.1\r\nset"} << none << "set,sys,latitude,48.1set" << QStringList()
            << QStringList();
        QTest::newRow("longitude") << "longitude" << QStringList{"Edit33=11.5678"} << none
                                   << "set,sys,longitude,11.5678" << QStringList() << QStringList();
        // An empty text is a valid value here: the command goes out with nothing after the last
        // comma. An empty height, below, is refused.
        QTest::newRow("empty long text") << "long text" << QStringList{"Edit35="} << none << "set,sys,description,"
                                         << QStringList() << QStringList();
        // The limit differs by field: 20 characters here, which ends the alphabet at T, and 10 for
        // the short text, which ends it at J.
        QTest::newRow("long text of 25 characters")
            << "long text" << QStringList{"Edit35=ABCDEFGHIJKLMNOPQRSTUVWXY"} << none
            << "set,sys,description,ABCDEFGHIJKLMNOPQRST" << info("THE INPUT LENGTH IS LIMITED TO 20 CHARACTERS.")
            << QStringList();
        QTest::newRow("short text of 11 characters")
            << "short text" << QStringList{"Edit36=ABCDEFGHIJK"} << none << "set,sys,number,ABCDEFGHIJ"
            << info("THE INPUT LENGTH IS LIMITED TO 10 CHARACTERS.") << QStringList();

        // The height has two refusals: this one for input that is not made of digits, and the next
        // for digits whose value is too large.
        const QStringList onlyNumbers = info("ONLY NUMBERS CAN BE ENTERED (0-65535)");
        const QStringList maximum = info("THE MAXIMUM VALUE IS 65535");
        QTest::newRow("height 65535") << "height" << QStringList{"Edit34=65535"} << none << "set,sys,height,65535"
                                      << QStringList() << QStringList();
        // First value above the limit. Together with the row for 65535 it pins the boundary to
        // exactly that number.
        QTest::newRow("height 65536") << "height" << QStringList{"Edit34=65536"} << none << NothingSent << maximum
                                      << QStringList();
        // Six digits are refused as a whole and not shortened to "12345", which would be within
        // the range but not what was typed.
        QTest::newRow("height 123456") << "height" << QStringList{"Edit34=123456"} << none << NothingSent << maximum
                                       << QStringList();
        // Twenty nines do not fit into 64 bits. The expected note is still the one about the
        // maximum, so a failed number conversion must not be reported as "only numbers".
        QTest::newRow("height of many digits") << "height" << QStringList{"Edit34=99999999999999999999"} << none
                                               << NothingSent << maximum << QStringList();
        QTest::newRow("height 007 as typed")
            << "height" << QStringList{"Edit34=007"} << none << "set,sys,height,007" << QStringList() << QStringList();
        // Leading zeros do not count towards the size: six characters with the value 123 are
        // accepted and sent as "123", whereas the shorter "007" above goes out as typed.
        QTest::newRow("height 000123 not cut") << "height" << QStringList{"Edit34=000123"} << none
                                               << "set,sys,height,123" << QStringList() << QStringList();
        QTest::newRow("height letters") << "height" << QStringList{"Edit34=abc"} << none << NothingSent << onlyNumbers
                                        << QStringList();
        // The minus sign is not a digit, so a negative height gets the "only numbers" note and not
        // one about the range.
        QTest::newRow("height -5") << "height" << QStringList{"Edit34=-5"} << none << NothingSent << onlyNumbers
                                   << QStringList();
        QTest::newRow("height empty") << "height" << QStringList{"Edit34="} << none << NothingSent << onlyNumbers
                                      << QStringList();

        // The alarm limits share one note for empty and non-numeric input. Negative numbers are
        // allowed here, as -20 shows.
        const QStringList invalid = info("INVALID INPUT VALUE.");
        QTest::newRow("temperature min -20") << "temperature min" << QStringList{"ComboEdit28=-20"} << none
                                             << "set,sys,tempmin,-20" << QStringList() << QStringList();
        QTest::newRow("temperature min empty")
            << "temperature min" << QStringList{"ComboEdit28="} << none << NothingSent << invalid << QStringList();
        QTest::newRow("temperature max 45") << "temperature max" << QStringList{"ComboEdit29=45"} << none
                                            << "set,sys,tempmax,45" << QStringList() << QStringList();
        QTest::newRow("humidity max letters")
            << "humidity max" << QStringList{"ComboEdit30=x"} << none << NothingSent << invalid << QStringList();
        QTest::newRow("dewpoint max 5") << "dewpoint max" << QStringList{"ComboEdit31=5"} << none << "set,sys,dpmax,5"
                                        << QStringList() << QStringList();
        QTest::newRow("system alarm on") << "system alarm" << QStringList{"ComboEdit32=ON"} << none
                                         << "set,sys,sysalarm,1" << QStringList() << QStringList();
        QTest::newRow("system alarm off") << "system alarm" << QStringList{"ComboEdit32=OFF"} << none
                                          << "set,sys,sysalarm,0" << QStringList() << QStringList();
        // Only ON gives 1. An empty choice is not refused like an empty limit but is sent as 0,
        // the same as OFF.
        QTest::newRow("system alarm empty") << "system alarm" << QStringList{"ComboEdit32="} << none
                                            << "set,sys,sysalarm,0" << QStringList() << QStringList();

        // A click asks for the opposite of what the LED shows: the fill for on sends 0, the fill
        // for off sends 1.
        QTest::newRow("output 3 on") << "output 3" << QStringList{"Circle3=#FFFF8C00"} << none << "set,sys,out,3,0"
                                     << QStringList() << QStringList();
        QTest::newRow("output 3 off") << "output 3" << QStringList{"Circle3=#F0E0E0E0"} << none << "set,sys,out,3,1"
                                      << QStringList() << QStringList();
        // With no fill prepared the command carries 0, as for an output that is on; the fill for
        // off has to be present to get 1.
        QTest::newRow("output 1 not reported")
            << "output 1" << QStringList() << none << "set,sys,out,1,0" << QStringList() << QStringList();
        QTest::newRow("output 5 off") << "output 5" << QStringList{"Circle5=#F0E0E0E0"} << none << "set,sys,out,5,1"
                                      << QStringList() << QStringList();

        QTest::newRow("controller number 12") << "controller number" << QStringList{"SpinBox1=12"} << none
                                              << "set,sys,contno,12" << QStringList() << QStringList();
        // Zero lies outside the 1-240 named in the note and stands for a number not yet reported,
        // so nothing may be sent.
        QTest::newRow("controller number not reported")
            << "controller number" << QStringList{"SpinBox1=0"} << none << NothingSent
            << info("PLEASE CHOOSE A CONTROLLER NUMBER (1-240).") << QStringList();

        // These commands take no input and ask no question, so the rows only tie each button to
        // its fixed text.
        QTest::newRow("show info") << "show info" << QStringList() << none << "get,sys,info" << QStringList()
                                   << QStringList();
        QTest::newRow("show setting") << "show setting" << QStringList() << none << "get,sys,setting" << QStringList()
                                      << QStringList();
        QTest::newRow("show owd") << "show owd" << QStringList() << none << "get,owb,listall1" << QStringList()
                                  << QStringList();
        QTest::newRow("save permanent") << "save permanent" << QStringList() << none << "set,sys,save" << QStringList()
                                        << QStringList();

        // The question is expected in the yes row and the no row alike, because it is shown before
        // the answer decides whether anything is sent.
        const QStringList factorySettings{"WARNING: ARE YOU SURE PLEASE CLICK \"YES\" FOR RESET TO FACTORY SETTINGS!"};
        QTest::newRow("factory settings no")
            << "factory settings" << QStringList() << no << NothingSent << factorySettings << QStringList();
        QTest::newRow("factory settings yes") << "factory settings" << QStringList() << yes << "set,sys,loaddefault,1"
                                              << factorySettings << QStringList();
        const QStringList factoryDefault{"QUESTION: ARE YOU SURE PLEASE CLICK \"YES\" FOR LOAD FACTORY DEFAULTS"};
        QTest::newRow("factory default no")
            << "factory default" << QStringList() << no << NothingSent << factoryDefault << QStringList();
        // No answer is scripted here, and closing the question must have the same effect as No:
        // nothing is sent.
        QTest::newRow("factory default closed without answer")
            << "factory default" << QStringList() << none << NothingSent << factoryDefault << QStringList();
        QTest::newRow("factory default yes")
            << "factory default" << QStringList() << yes << "set,sys,facreset,1" << factoryDefault << QStringList();

        QTest::newRow("DIO get") << "DIO get" << QStringList() << none << "get,sys,dio" << QStringList()
                                 << QStringList();
        QTest::newRow("DIO set 2") << "DIO set" << QStringList{"ComboEdit16=2"} << none << "set,sys,dio,2"
                                   << QStringList() << QStringList();
        // Unlike the alarm limits, an empty DIO choice is not checked and leaves the command
        // ending in a comma.
        QTest::newRow("DIO set empty") << "DIO set" << QStringList{"ComboEdit16="} << none << "set,sys,dio,"
                                       << QStringList() << QStringList();

        // The refusal appears in a label on the page and not as a message, so the message list
        // stays empty.
        QTest::newRow("finder without a device") << "finder" << QStringList() << none << NothingSent << QStringList()
                                                 << QStringList{"Text308=NO DEVICE SELECTED"};
        // The new state is the opposite of the LED's: with device 5 and the fill for off the
        // command ends in "5,1", with the fill for on in "5,0".
        QTest::newRow("finder off switches on") << "finder" << QStringList{"SelectedOwdNo=5", "Circle19=#F0E0E0E0"}
                                                << none << "set,owd,findowd,5,1" << QStringList() << QStringList();
        QTest::newRow("finder on switches off") << "finder" << QStringList{"SelectedOwdNo=5", "Circle19=#FFFF8C00"}
                                                << none << "set,owd,findowd,5,0" << QStringList() << QStringList();

        // Refused input stays in the box so that the user can correct it; the box is emptied only
        // after a command was sent, as the next row shows.
        QTest::newRow("bus position without a device")
            << "bus position" << QStringList{"ComboEdit23=3"} << none << NothingSent << info("NO OWD SELECTED.")
            << QStringList{"ComboEdit23=3"};
        // The position goes out as text, so "05" keeps its zero and is not turned into 5.
        QTest::newRow("bus position 05 as typed")
            << "bus position" << QStringList{"SelectedOwdNo=7", "ComboEdit23=05"} << none << "set,owd,owdpos,7,05"
            << QStringList() << QStringList{"ComboEdit23="};
        QTest::newRow("bus position letters")
            << "bus position" << QStringList{"SelectedOwdNo=7", "ComboEdit23=ab"} << none << NothingSent
            << info("NO NEW POSITION SELECTED.") << QStringList{"ComboEdit23=ab"};

        // Spaces around the source number are removed: " 7 " becomes 7 in the command. Success
        // also puts the usual hint into Text68, where the refusals below write their reason.
        QTest::newRow("move 7 to 12") << "move" << QStringList{"Text65= 7 ", "ComboEdit14=12"} << none
                                      << "set,owb,move,7,12" << QStringList()
                                      << QStringList{"Text68=* Also possibel with \"drag&drop\""};
        QTest::newRow("move from nothing")
            << "move" << QStringList{"Text65=---", "ComboEdit14=12"} << none << NothingSent << QStringList()
            << QStringList{"Text68=Value \"MOVE from\" incorrect - please select item in the left box"};
        // Text68 holds one text at a time. With both values wrong the complaint about the target
        // is the one that remains.
        QTest::newRow("move both wrong") << "move" << QStringList{"Text65=---", "ComboEdit14=x"} << none << NothingSent
                                         << QStringList()
                                         << QStringList{"Text68=Value \"MOVE to\" incorrect- please choose"};
    }

    void commands()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, prepared);
        QFETCH(quint8, answer);
        QFETCH(QString, sent);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, shown);

        for (const QString &setting : prepared)
            Prepare(setting);
        // A question is answered while the handler runs, so the answer has to be queued before the
        // click. Zero queues nothing.
        if (answer != 0)
            Form7->ScriptAnswers({answer});
        // Set after the preparation, so that nothing done to the controls beforehand can pass for
        // the result of the click.
        Form1->LastSentCommand = NothingSent;
        // Looking up a missing key in a const map yields an empty std::function, and calling that
        // throws. A misspelt action name therefore fails here first.
        QVERIFY(Actions().contains(action));
        Actions()[action]();

        QCOMPARE(Form1->LastSentCommand, sent);
        QCOMPARE(Messages(), messages);
        // The name is put in front of the text read back, so that a failed comparison names the
        // control concerned.
        for (const QString &pair : shown)
            QCOMPARE(pair.section(u'=', 0, 0) + "=" + ShownText(pair.section(u'=', 0, 0)), pair);
    }

    // The alarm SET buttons show the unsaved marker only when they sent something.
    void alarmMarker()
    {
        Rectangle *marker = Form1->TabItem25->Rectangle58;
        // No limit has been entered yet, so this click is refused and the marker has to stay
        // hidden.
        Form1->Button119Click();
        QCOMPARE(Opacity(marker), 0.0);
        Prepare("ComboEdit28=4");
        Form1->Button119Click();
        QCOMPARE(Opacity(marker), 1.0);
        // Hidden again by hand; otherwise the marker left by the temperature button would make the
        // next check pass whatever Button123 does. That button needs no input, since an empty
        // choice is sent as 0.
        SetOpacity(marker, 0);
        Form1->Button123Click();
        QCOMPARE(Opacity(marker), 1.0);
    }

    // A limit typed a moment ago is checked before it is sent: 41 is out of range for TEMPERATURE MIN.
    void alarmLimitTypedJustNow()
    {
        QComboBox *limit = Form1->TabItem25->ComboEdit28;
        // Real key presses are used instead of setEditText(), and the handler is called directly,
        // so the box does not lose the focus in between. The check must not depend on the edit
        // having been finished.
        QTest::keyClicks(limit, "41");
        Form1->LastSentCommand = NothingSent;
        Form1->Button119Click();
        QCOMPARE(Form1->LastSentCommand, NothingSent);
        QCOMPARE(Messages(), QStringList{"INFORMATION: INVALID INPUT VALUE."});
        QCOMPARE(Opacity(Form1->TabItem25->Rectangle58), 0.0);
    }

    void factorySettingsClearLoadedFlags_data()
    {
        QTest::addColumn<quint8>("answer");
        // The value expected in all three flags afterwards: cleared after Yes, untouched after No.
        QTest::addColumn<quint8>("flags");
        QTest::newRow("yes") << quint8(TForm7::AnswerYes) << quint8(0);
        QTest::newRow("no") << quint8(TForm7::AnswerNo) << quint8(1);
    }

    void factorySettingsClearLoadedFlags()
    {
        QFETCH(quint8, answer);
        QFETCH(quint8, flags);
        // All three start at 1, so a flag that the handler forgets to clear is noticed.
        Form1->InfoLoaded = Form1->SettingsLoaded = Form1->OwdListLoaded = 1;
        Form7->ScriptAnswers({answer});
        Form1->Button38Click();
        QCOMPARE(Form1->InfoLoaded, flags);
        QCOMPARE(Form1->SettingsLoaded, flags);
        QCOMPARE(Form1->OwdListLoaded, flags);
    }

    void finderSwitchedOnIsRemembered()
    {
        // Only the device is chosen and the LED keeps its initial fill, from which the click must
        // switch the finder on.
        Prepare("SelectedOwdNo=4");
        Form1->Button104Click();
        QCOMPARE(Form1->SensorFinderActive, quint8(1));
        // With a device selected the "no device" label has to be invisible.
        QCOMPARE(Opacity(Form1->TabItem4->TabItem21->Text308), 0.0);
    }

    void moveArmsTheReload()
    {
        // Gives the list an entry, so that the count of 0 below proves it was emptied by the move.
        Form1->TabItem4->ListBox1->addItem("_OWD7 ...");
        Prepare("Text65=7");
        Prepare("ComboEdit14=2");
        Form1->Button26Click();
        // The list is not read again at once: the click clears it and sets this delay, which a
        // later reload has to work off.
        QCOMPARE(Form1->OwdListReloadDelay, 30);
        QCOMPARE(Form1->TabItem4->ListBox1->count(), 0);
        QCOMPARE(TextColor(Form1->TabItem4->TabItem20->Text68), 0xFF0000FFu);
        // Makes the source invalid so that the same button now refuses. The hint's colour must
        // differ from the one after a successful move.
        Prepare("Text65=---");
        Form1->Button26Click();
        QCOMPARE(TextColor(Form1->TabItem4->TabItem20->Text68), 0xFFFF0000u);
    }

    void loadInformationResetsTheFields()
    {
        // The fields first get values other than their reset texts; otherwise a field that is
        // never reset could not be noticed.
        for (const QString &setting :
             QStringList{"Text17=11340", "Text247=11340", "Text318=48.1", "Text331=520", "Text346=HALLE", "SpinBox1=12",
                         "Text251=12", "ComboEdit28=4", "ComboEdit32=ON"})
            Prepare(setting);
        SetTextColor(Form1->TabItem25->ComboEdit28, 0xFFFF0000);
        Form1->TabItem25->CheckBox13->setChecked(true);

        Form1->LastSentCommand.clear();
        Form1->Button10Click();
        QCOMPARE(Form1->LastSentCommand, QString("get,sys,info"));
        // Without a link the send routine's note is shown and the fields are reset all the same.
        QCOMPARE(Form7->Shown.size(), 1);
        for (const QString &name : QStringList{"Text17", "Text19", "Text21", "Text22", "Text344", "Text318", "Text320",
                                               "Text322", "Text348", "Text346", "Text247", "Text248", "Text249",
                                               "Text250", "Text329", "Text330", "Text331", "Text355", "Text356"})
            QCOMPARE(name + "=" + ShownText(name), name + "=-");
        // This field is the exception among the labels: it goes back to "0" and not to "-".
        QCOMPARE(ShownText("Text251"), QString("0"));
        // Compared by its displayed text, since "-" is not a number the spin box could return as
        // its value.
        QCOMPARE(Form1->TabItem11->SpinBox1->text(), QString("-"));
        // Both text and colour are reset: ComboEdit28 was given 0xFFFF0000 above and must return
        // to 0xFF000000.
        for (const QString &name : QStringList{"ComboEdit28", "ComboEdit32"}) {
            QCOMPARE(ShownText(name), QString());
            QCOMPARE(TextColor(Form1->findChild<QWidget *>(name)), 0xFF000000u);
        }
        QVERIFY(!Form1->TabItem25->CheckBox13->isChecked());
    }

    // The information controls of the INTERN and PROJECT pages act as those of the INTERFACE page.
    void repeatedControls()
    {
        Form1->LastSentCommand.clear();
        // Real mouse clicks go through the widgets' own connections, so a button on another page
        // that is not wired to the shared action fails here.
        QTest::mouseClick(Form1->TabItem18->Button98, Qt::LeftButton);
        QCOMPARE(Form1->LastSentCommand, QString("get,sys,info"));
        Prepare("SpinBox1=33");
        QTest::mouseClick(Form1->TabItem18->Button97, Qt::LeftButton);
        QCOMPARE(Form1->LastSentCommand, QString("set,sys,contno,33"));
        // No LED fill was prepared for output 4, so 0 is expected, as in the row for output 1 not
        // reported.
        QTest::mouseClick(Form1->TabItem12->Text48, Qt::LeftButton);
        QCOMPARE(Form1->LastSentCommand, QString("set,sys,out,4,0"));
    }

    void firmwareLinkShowsTheDataPage_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("INTERFACE") << "Text101";
        QTest::newRow("INTERN") << "Text264";
    }

    void firmwareLinkShowsTheDataPage()
    {
        QFETCH(QString, link);
        // Starts both rows from the same page, so the page shown afterwards is due to the click.
        Form1->TabControl1->setCurrentIndex(0);
        QTest::mouseClick(Form1->findChild<QWidget *>(link), Qt::LeftButton);
        // QCOMPARE needs both sides to have the same type, hence the cast of the page to QWidget.
        QCOMPARE(Form1->TabControl1->currentWidget(), static_cast<QWidget *>(Form1->TabItem8));
    }

    void clockCommands_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // Single digits are padded with zeros: 9:05:07 gives "09:05:07" and 3 March 2024 gives
        // "03.03.24", day first and with a two-digit year.
        QTest::newRow("morning in March") << QDateTime(QDate(2024, 3, 3), QTime(9, 5, 7)) << "set,sys,time,09:05:07"
                                          << "set,sys,date,03.03.24";
        QTest::newRow("before midnight") << QDateTime(QDate(2009, 12, 31), QTime(23, 59, 59)) << "set,sys,time,23:59:59"
                                         << "set,sys,date,31.12.09";
        // The year 2000 is written with four digits, "01.01.2000", while 2009 and 2024 are
        // shortened to "09" and "24".
        QTest::newRow("year 2000 keeps its digits")
            << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << "set,sys,time,00:00:00"
            << "set,sys,date,01.01.2000";
    }

    void clockCommands()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, time);
        QFETCH(QString, date);
        // Both functions take the moment as an argument and do not read the clock, which keeps the
        // expected texts fixed.
        QCOMPARE(TimeCommand(now.time()), time);
        QCOMPARE(DateCommand(now.date()), date);
    }
};

// QTEST_MAIN supplies main() with the QApplication that widgets need. The generated moc file has
// to be included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ControllerPagesTest)
#include "controller_pages_test.moc"
