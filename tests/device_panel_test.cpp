/*
 * Checks how choosing a device in a list fills the panel, how the article's code decides which
 * channel controls and sliders are usable, and which command each control sends. Most tests first
 * put a row into the product table, then select a device or call the layout directly, and finally
 * inspect the eight channels. Widgets and form fields are set and read directly, and the last
 * command handed to the send routine is captured instead of talking to hardware. Control mode,
 * state value index and selected device number are shared form state, so a test that lays out the
 * panel must do so before overriding them.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/shapes.h"
#include "projects/product_list_window.h"
#include "projects/project_expert_restore_page.h"
#include "test_windows.h"
#include "workbench/analog_io_page.h"
#include "workbench/device_panel.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/windows.h"

namespace {

// SentBy() stores this before the action. If it is still there afterwards, no command was handed
// over.
const QString Nothing = "<nothing sent>";
constexpr quint16 TestArticle = 4711;

// Looked up on each call, because init() builds new windows for each test and a stored pointer
// would belong to the old ones.
OwdStandardPage *Panel()
{
    return Form1->TabItem4->TabItem20;
}

// The command the action handed to the send routine, or Nothing.
QString SentBy(const std::function<void()> &action)
{
    Form1->LastSentCommand = Nothing;
    action();
    return Form1->LastSentCommand;
}

// Clearing the list first leaves it without a current row, so choosing row 1 is a change even when
// a test selects twice. The free position in row 0 makes sure the selected row is not simply the
// first one.
void SelectDeviceRow(const QString &row)
{
    QListWidget *list = Form1->TabItem4->ListBox1;
    list->clear();
    list->addItems({"_OWD1  FFFFFFFFFFFFFFFF  0  0  ", row});
    list->setCurrentRow(1);
}

// The test article's product row, then the panel laid out for it.
void LayOut(const QString &code, const QString &value = "0")
{
    // The table row must be in place before the call, since the layout is looked up by article
    // number. The fields are article, code and value, where the value serves as slider maximum.
    Form2->ProductTable[5] = {QString::number(TestArticle), code, value};
    Form1->OwdDataAndControl(0, TestArticle);
}

// One character per channel: "1" where the condition holds.
QString Mask(const std::function<bool(const PanelChannel &)> &condition)
{
    // The leftmost character is channel 1, so "10100000" means channels 1 and 3.
    QString mask;
    for (const PanelChannel &channel : Panel()->Channels())
        mask += condition(channel) ? u'1' : u'0';
    return mask;
}

// Joins the distinct texts in channel order. A single text in the result means that all channels
// agree, disabled ones included.
QString Texts(const std::function<QString(const PanelChannel &)> &text)
{
    QStringList texts;
    for (const PanelChannel &channel : Panel()->Channels())
        texts << text(channel);
    texts.removeDuplicates();
    return texts.join(',');
}

} // namespace

// Selecting a device, the panel laid out from its article, its indicators, channel buttons and sliders.
class DevicePanelTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    void init() { Windows = new TestWindows; }
    void cleanup() { delete Windows; }

    void selectingARow_data();
    void selectingARow();
    void productTextMatchesTheArticleExactly();
    void selectionOnTheSensorFinderTab();
    void restoreRowTakesTheNameField_data();
    void restoreRowTakesTheNameField();
    void panelLayout_data();
    void panelLayout();
    void articleNotInTheFirst99RowsKeepsThePanelState();
    void keyLeds_data();
    void keyLeds();
    void valueLineOfTheSelectedDeviceLightsItsChannels();
    void channelButtons_data();
    void channelButtons();
    void pressFeedbackWhenTheDeviceReportsNoStates();
    void buttonsAreWiredToTheirChannel();
    void sliders_data();
    void sliders();
    void controllerAnalogOutput();
    void dropOnARowMovesThere();
};

void DevicePanelTest::selectingARow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("article");
    QTest::addColumn<QString>("romId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("articleText");

    // The letters in front of the article are skipped: DS1820 is stored as 1820.
    QTest::newRow("sensor with DS article")
        << "_OWD3  28FF000000000001  0  DS1820  hall light" << 3 << 1820 << "28FF000000000001"
        << "hall light"
        << "1820";
    // An address of sixteen F marks a position without a device, so the address field stays empty
    // although the row contains one.
    QTest::newRow("free position") << "_OWD2  FFFFFFFFFFFFFFFF  0  0  " << 2 << 0 << ""
                                   << ""
                                   << "---";
    // An unreadable device number becomes 0, but the other fields of the row are still taken over.
    QTest::newRow("no device number") << "_OWDx  3A00000012345601  0  11340  Lights" << 0 << 11340 << "3A00000012345601"
                                      << "Lights"
                                      << "11340";
    // The article is held in 16 bits, at most 65535. 70000 must become 0 and not wrap round to
    // 4464, which would be a different article.
    QTest::newRow("article beyond 16 bits") << "_OWD7  3A00000012345601  0  70000  Big" << 7 << 0 << "3A00000012345601"
                                            << "Big"
                                            << "---";
}

void DevicePanelTest::selectingARow()
{
    QFETCH(QString, row);
    QFETCH(int, device);
    QFETCH(int, article);
    QFETCH(QString, romId);
    QFETCH(QString, name);
    QFETCH(QString, articleText);
    // Both texts start visible so that hiding them can be observed. The first disappears only when
    // the device has an article, the second on each of these selections.
    SetOpacity(Panel()->Text132, 1);
    SetOpacity(Form1->TabItem4->TabItem21->Text308, 1);

    SelectDeviceRow(row);

    QCOMPARE(Form1->SelectedOwdNo, quint8(device));
    QCOMPARE(Form1->SelectedOwdArticleNo, quint16(article));
    QCOMPARE(Panel()->Text72->text(), QString::number(device));
    QCOMPARE(Panel()->Text65->text(), QString::number(device));
    QCOMPARE(Panel()->Edit16->text(), romId);
    QCOMPARE(Panel()->Edit15->text(), name);
    QCOMPARE(Panel()->Text70->text(), articleText);
    // No product is listed in this test, so the product text stays at the dashes even for a valid
    // article.
    QCOMPARE(Panel()->Text69->text(), QString("---"));
    QCOMPARE(Opacity(Panel()->Text132), article != 0 ? 0.0 : 1.0);
    QCOMPARE(Opacity(Form1->TabItem4->TabItem21->Text308), 0.0);
    // Only a device with an article asks for fresh data.
    QCOMPARE(Form1->SysDataRequestDelay, article != 0 ? 10 : 0);
    QCOMPARE(Form1->OwdDataRequestDelay, 0);
}

void DevicePanelTest::productTextMatchesTheArticleExactly()
{
    // The other entries share leading digits with 11340 or mention it in their text. A search by
    // prefix or by content could pick one of them; only the number in front of the dash may
    // decide.
    Form2->ListBox1->addItems({"11340 - Schaltaktor 8-fach", "113401 - Longer article", "1134 - Shorter article",
                               "9 - Row naming 11340 later"});
    SelectDeviceRow("_OWD2  3A00000012345601  0  11340  Lights");
    QCOMPARE(Panel()->Text69->text(), QString("Schaltaktor 8-fach"));

    SelectDeviceRow("_OWD2  3A00000012345601  0  1134  Lights");
    QCOMPARE(Panel()->Text69->text(), QString("Shorter article"));
}

void DevicePanelTest::selectionOnTheSensorFinderTab()
{
    // Leftovers of an earlier search, which starting the finder has to clear.
    Form1->FinderProbeTick = 9;
    Form1->TabItem4->TabItem21->Button104->setEnabled(true);
    Form1->TabItem4->TabItem21->Text293->setText("12");
    SelectDeviceRow("_OWD3  28FF000000000001  0  DS1820  hall");
    // The selection on the standard tab has set this to 10. Zeroing it shows below that the
    // finder's selection requests OWD data and does not ask for system data as well.
    Form1->SysDataRequestDelay = 0;
    QCOMPARE(Form1->SensorFinderActive, quint8(0));

    // Switching the sub-tab runs the selection again, now starting the finder.
    Form1->TabItem4->TabControl6->setCurrentIndex(1);

    QCOMPARE(Form1->SelectedOwdNo, quint8(3));
    QCOMPARE(Form1->SensorFinderActive, quint8(1));
    // The finder starts over: the reply timeout is set to 3, the probe tick goes from 9 back to 0,
    // and the old text 12 gives way to a dash.
    QCOMPARE(Form1->FinderReplyTimeout, 3);
    QCOMPARE(Form1->FinderProbeTick, quint8(0));
    QCOMPARE(Form1->OwdDataRequestDelay, 10);
    QCOMPARE(Form1->SysDataRequestDelay, 0);
    QVERIFY(!Form1->TabItem4->TabItem21->Button104->isEnabled());
    QCOMPARE(Form1->TabItem4->TabItem21->Text293->text(), QString("-"));
}

void DevicePanelTest::restoreRowTakesTheNameField_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("byEnter"); // the keyboard's way to choose the row

    QTest::newRow("name with a blank") << "_OWD4  3A00000012345603  0  11410  Kitchen dimmer"
                                       << "Kitchen dimmer"
                                       << "get,sys,data" << false;
    QTest::newRow("chosen by Enter") << "_OWD4  3A00000012345603  0  11410  Kitchen dimmer"
                                     << "Kitchen dimmer"
                                     << "get,sys,data" << true;
    // The name also appears inside the first field; it is still the fifth field that counts.
    QTest::newRow("name found earlier in the row") << "_OWD4  3A00000012345603  0  11410  OWD"
                                                   << "OWD"
                                                   << "get,sys,data" << false;
    // Without an article there is nothing to ask the device for, so no command goes out and the
    // name field is emptied.
    QTest::newRow("no article, no name") << "_OWD9  FFFFFFFFFFFFFFFF  0  0  "
                                         << "" << Nothing << false;
}

void DevicePanelTest::restoreRowTakesTheNameField()
{
    QFETCH(QString, row);
    QFETCH(QString, name);
    QFETCH(QString, sent);
    QFETCH(bool, byEnter);
    QListWidget *restore = Form1->RESTORE->ListBox6;
    restore->addItem(row);
    restore->setCurrentRow(0);

    // The key press goes through the list widget's own event handling, while the other way calls
    // the click handler directly. Both must end in the same selection.
    QCOMPARE(SentBy([restore, byEnter] {
                 if (byEnter)
                     QTest::keyClick(restore, Qt::Key_Return);
                 else
                     Form1->ListBox6Click();
             }),
             sent);
    QCOMPARE(Panel()->Edit15->text(), name);
    // The digit after "_OWD" is at index 4. Reading one character is enough because the rows use
    // single-digit device numbers.
    QCOMPARE(Form1->SelectedOwdNo, quint8(row.mid(4, 1).toInt()));
}

void DevicePanelTest::panelLayout_data()
{
    // The rows read the code as five characters, padded with zeros on the left: kind of channel
    // controls, number of channels, number of sliders, state code and control mode. For 24031 that
    // is kind 2, four channels, no slider, state code 3 and mode 1.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("value");
    // Per channel 1 to 8: label enabled, ON enabled, OFF enabled, STOP shown and enabled, status text shown,
    // indicator enabled.
    QTest::addColumn<QStringList>("masks");
    QTest::addColumn<QString>("keyTexts");   // ON texts, OFF texts
    // The product's value becomes the maximum only when the code has a slider: 102 with value 1000
    // gives 1000, while codes without one stay at 255.
    QTest::addColumn<QList<int>>("sliders"); // TrackBar2 enabled, TrackBar3 enabled, maximum
    // For the state codes 0, 1 and 3 the index equals the digit. The letters A and B give -1, as
    // their channel states are not one mask in a single value.
    QTest::addColumn<QList<int>>("modeAndIndex");
    QTest::addColumn<QString>("stateCode");

    const QStringList none{"00000000", "00000000", "00000000", "00000000", "00000000", "00000000"};
    QTest::newRow("four switches, states in value 3")
        << "24031"
        << "0" << QStringList{"11110000", "11110000", "11110000", "00000000", "00000000", "11110000"} << "ON/OFF"
        << QList<int>{0, 0, 255} << QList<int>{1, 3} << "3";
    // Padded to 01231, this has kind 0, so its channel digit 1 enables nothing. The slider digit 2
    // enables both sliders, and their maximum is 0 from the value.
    QTest::newRow("short code is padded: no channel controls")
        << "1231"
        << "0" << none << "ON/OFF" << QList<int>{1, 1, 0} << QList<int>{1, 3} << "3";
    // Kind 1 has a single key per channel: ON carries the text T, and OFF keeps its text but is
    // disabled.
    QTest::newRow("push buttons read T") << "14001"
                                         << "0" << QStringList{"11110000", "11110000", "00000000",
                                                               "00000000", "00000000", "11110000"}
                                         << "T/OFF" << QList<int>{0, 0, 255} << QList<int>{1, 0} << "0";
    QTest::newRow("outputs with STOP") << "32006"
                                       << "0" << QStringList{"11000000", "11000000", "11000000",
                                                             "11000000", "00000000", "11000000"}
                                       << "UP/DOWN" << QList<int>{0, 0, 255} << QList<int>{6, 0} << "0";
    // Channels 1 to 4 show their state as text and have no enabled indicator. Channels 5 and 6
    // have no status text, so they use the indicator instead.
    QTest::newRow("six shutters with status for 1 to 4")
        << "460B6"
        << "0" << QStringList{"11111100", "11111100", "11111100", "11111100", "11110000", "00001100"} << "UP/DOWN"
        << QList<int>{0, 0, 255} << QList<int>{6, -1} << "B";
    QTest::newRow("channel digit above 8 counts as 8")
        << "29011"
        << "0" << QStringList{"11111111", "11111111", "11111111", "00000000", "00000000", "11111111"} << "ON/OFF"
        << QList<int>{0, 0, 255} << QList<int>{1, 1} << "1";
    QTest::newRow("one analog output") << "102"
                                       << "1000" << none << "ON/OFF" << QList<int>{1, 0, 1000} << QList<int>{2, 0}
                                       << "0";
    QTest::newRow("dimmer with two outputs")
        << "00204"
        << "100" << none << "ON/OFF" << QList<int>{1, 1, 100} << QList<int>{4, 0} << "0";
    // An x where a digit is expected counts as 0, which gives mode 0 and no channels, and a value
    // that is no number leaves the maximum at 255.
    QTest::newRow("unknown type, letters as digits")
        << "5x0Ax"
        << "abc" << none << "ON/OFF" << QList<int>{0, 0, 255} << QList<int>{0, -1} << "A";
}

void DevicePanelTest::panelLayout()
{
    QFETCH(QString, code);
    QFETCH(QString, value);
    QFETCH(QStringList, masks);
    QFETCH(QString, keyTexts);
    QFETCH(QList<int>, sliders);
    QFETCH(QList<int>, modeAndIndex);
    QFETCH(QString, stateCode);
    // A previous layout must leave nothing behind.
    LayOut("440B6", "50");
    Form1->OwdValues[3] = "7";

    LayOut(code, value);

    // Same order as the masks column. STOP must be both enabled and opaque to count, and Status is
    // tested for null first because not all channels have such a text.
    const QStringList shown{Mask([](const PanelChannel &c) { return c.Label->isEnabled(); }),
                            Mask([](const PanelChannel &c) { return c.On->isEnabled(); }),
                            Mask([](const PanelChannel &c) { return c.Off->isEnabled(); }),
                            Mask([](const PanelChannel &c) { return c.Stop->isEnabled() && Opacity(c.Stop) == 1.0; }),
                            Mask([](const PanelChannel &c) { return c.Status && Opacity(c.Status) == 1.0; }),
                            Mask([](const PanelChannel &c) { return c.Indicator->isEnabled(); })};
    QCOMPARE(shown, masks);
    QCOMPARE(Texts([](const PanelChannel &c) { return c.On->text(); }) + "/" +
                 Texts([](const PanelChannel &c) { return c.Off->text(); }),
             keyTexts);
    // STOP must be enabled exactly when it is visible. The mask above reads 0 for a button in a
    // half-switched state, so that case needs its own check.
    QCOMPARE(Mask([](const PanelChannel &c) { return c.Stop->isEnabled() != (Opacity(c.Stop) == 1.0); }),
             QString("00000000"));
    OwdStandardPage *panel = Panel();
    QCOMPARE((QList<int>{panel->TrackBar2->isEnabled(), panel->TrackBar3->isEnabled(), panel->TrackBar2->maximum()}),
             sliders);
    // Each send button is usable together with its slider.
    QCOMPARE(panel->Button23->isEnabled(), panel->TrackBar2->isEnabled());
    QCOMPARE(panel->Button24->isEnabled(), panel->TrackBar3->isEnabled());
    QCOMPARE(panel->TrackBar3->maximum(), panel->TrackBar2->maximum());
    QCOMPARE((QList<int>{Form1->OwdControlMode, Form1->OwdStateValueIndex}), modeAndIndex);
    QCOMPARE(Form1->OwdStateValueCode, stateCode);
    // The reset part: values, indicators and value texts start over.
    QCOMPARE(Form1->OwdValues[3], QString("0"));
    QCOMPARE(Mask([](const PanelChannel &c) { return c.Indicator->Fill() == Colours::Silver; }), QString("11111111"));
    QCOMPARE(Texts([](const PanelChannel &c) { return c.ValueText->text(); }), QString("-"));
    QCOMPARE(Mask([](const PanelChannel &c) { return c.ValueLabel->isEnabled(); }), QString("00000000"));
}

void DevicePanelTest::articleNotInTheFirst99RowsKeepsThePanelState()
{
    // Sets mode 1 and state index 3, the values that have to survive the failed lookup.
    LayOut("24031");
    // Index 99 is the hundredth row, just past the searched range of 0 to 98. If it were found,
    // the state index would become 1 and eight channels would be enabled.
    Form2->ProductTable[99] = {"999", "28011", "0"};

    Form1->OwdDataAndControl(0, 999);

    QCOMPARE(Mask([](const PanelChannel &c) { return c.Label->isEnabled() || c.On->isEnabled(); }),
             QString("00000000"));
    QCOMPARE(Form1->OwdControlMode, 1);
    QCOMPARE(Form1->OwdStateValueIndex, 3);
}

void DevicePanelTest::keyLeds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("values"); // OwdValues 0 to 8
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QStringList>("status");

    const QStringList empty{"", "", "", ""};
    // 255 has eight bits set, but the code has four channels, so the upper four bits light
    // nothing.
    QTest::newRow("mask in value 3, only existing channels")
        << "24031" << QStringList{"0", "0", "0", "255", "0", "0", "0", "0", "0"} << "11110000" << empty;
    // 165 is 128 + 32 + 4 + 1, that is bits 0, 2, 5 and 7. Bit 0 belongs to channel 1, so channels
    // 1, 3, 6 and 8 light up.
    QTest::newRow("mask in value 1") << "28011" << QStringList{"0", "165", "0", "0", "0", "0", "0", "0", "0"}
                                     << "10100101" << empty;
    // Only the lowest bit counts: value 1 is 2, so channel 1 stays dark, and value 2 is 3, so
    // channel 2 lights. Values 3 and 4 are set to show that this code ignores them.
    QTest::newRow("code 9: bit 0 of values 1 and 2")
        << "22091" << QStringList{"0", "2", "3", "1", "1", "0", "0", "0", "0"} << "01000000" << empty;
    QTest::newRow("code A: bit 0 of values 3 and 4")
        << "220A1" << QStringList{"0", "1", "1", "1", "0", "0", "0", "0", "0"} << "10000000" << empty;
    // Each channel takes two bits, the lowest pair for channel 1: 1 is DOWN, 2 is UP, 3 is STOP
    // and 0 shows no text. 6 is binary 01 10, so channel 1 reads 2 and channel 2 reads 1.
    QTest::newRow("code B: x(3) = 6") << "440B6" << QStringList{"0", "0", "0", "6", "0", "0", "0", "0", "0"}
                                      << "00000000" << QStringList{"UP", "DOWN", "", ""};
    // 228 is binary 11 10 01 00. From the right, the pairs are 0, 1, 2 and 3 for channels 1 to 4.
    QTest::newRow("code B: all four states") << "440B6" << QStringList{"0", "0", "0", "228", "0", "0", "0", "0", "0"}
                                             << "00000000" << QStringList{"", "DOWN", "UP", "STOP"};
    QTest::newRow("no channel states") << "14001" << QStringList{"0", "255", "255", "255", "0", "0", "0", "0", "0"}
                                       << "00000000" << empty;
    QTest::newRow("value that is no number")
        << "28011" << QStringList{"0", "x5", "0", "0", "0", "0", "0", "0", "0"} << "00000000" << empty;
}

void DevicePanelTest::keyLeds()
{
    QFETCH(QString, code);
    QFETCH(QStringList, values);
    QFETCH(QString, lit);
    QFETCH(QStringList, status);
    // Must come before the values are written, because laying out the panel resets them to "0".
    LayOut(code);
    for (int i = 0; i < 9; ++i)
        Form1->OwdValues[size_t(i)] = values[i];

    UpdateKeyLeds();

    QCOMPARE(Mask([](const PanelChannel &c) { return c.Indicator->Fill() == Colours::Active; }), lit);
    // Each indicator that is not lit must be silver, so a third colour would fail here.
    QCOMPARE(Mask([](const PanelChannel &c) { return c.Indicator->Fill() == Colours::Silver; }),
             Mask([](const PanelChannel &c) { return c.Indicator->Fill() != Colours::Active; }));
    // Only the first four channels are read, since the others may have no status text.
    const std::array<PanelChannel, 8> channels = Panel()->Channels();
    QCOMPARE((QStringList{channels[0].Status->text(), channels[1].Status->text(), channels[2].Status->text(),
                          channels[3].Status->text()}),
             status);
}

void DevicePanelTest::valueLineOfTheSelectedDeviceLightsItsChannels()
{
    // The product row has to exist before the selection, which lays the panel out from it. The
    // code gives four channels with their mask in value 3.
    Form2->ProductTable[0] = {"11341", "24031", "0"};
    SelectDeviceRow("_OWD3  3A00000012345601  0  11341  Hall");

    // Reads as device 3, value 3, content 5. The device is the selected one, so the panel follows
    // at once: 5 has bits 0 and 2 set, which lights channels 1 and 3.
    Form1->BefehlAuswerten("_OWD3_3|5");

    QCOMPARE(Mask([](const PanelChannel &c) { return c.Indicator->Fill() == Colours::Active; }), QString("10100000"));
    QCOMPARE(Panel()->Text113->text(), QString("5"));
}

void DevicePanelTest::channelButtons_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("sent");

    // The key travels through the data table as an int and is cast back before the call.
    const int on = int(TForm1::ChannelKey::On);
    const int off = int(TForm1::ChannelKey::Off);
    const int stop = int(TForm1::ChannelKey::Stop);
    // Switch commands count channels from 0, so channel 3 is sent as 2. The last number is 1 for
    // ON and 0 for OFF.
    QTest::newRow("switch ON 3") << 12 << 1 << 3 << on << "set,owd,out,12,2,1";
    QTest::newRow("switch OFF 8") << 12 << 1 << 8 << off << "set,owd,out,12,7,0";
    QTest::newRow("switch ON 1") << 12 << 1 << 1 << on << "set,owd,out,12,0,1";
    QTest::newRow("switch STOP") << 12 << 1 << 4 << stop << Nothing;
    // A shutter command carries a mask with two bits per channel: DOWN is 1, UP is 2 and STOP is
    // both, shifted left by 2 * (channel - 1). UP on channel 2 is 2 << 2 = 8, and STOP on channel
    // 3 is 3 << 4 = 48.
    QTest::newRow("shutter UP 1") << 5 << 6 << 1 << on << "set,owd,sht,5,2";
    QTest::newRow("shutter DOWN 1") << 5 << 6 << 1 << off << "set,owd,sht,5,1";
    QTest::newRow("shutter UP 2") << 5 << 6 << 2 << on << "set,owd,sht,5,8";
    QTest::newRow("shutter DOWN 3") << 5 << 6 << 3 << off << "set,owd,sht,5,16";
    QTest::newRow("shutter STOP 3") << 5 << 6 << 3 << stop << "set,owd,sht,5,48";
    QTest::newRow("shutter UP 4") << 5 << 6 << 4 << on << "set,owd,sht,5,128";
    QTest::newRow("shutter STOP 4") << 5 << 6 << 4 << stop << "set,owd,sht,5,192";
    // Four channels use up the eight bits of the mask; a fifth sends nothing.
    QTest::newRow("shutter channel 5") << 5 << 6 << 5 << on << Nothing;
    QTest::newRow("slider mode") << 5 << 2 << 1 << on << Nothing;
    QTest::newRow("no mode") << 5 << 0 << 1 << off << Nothing;
}

void DevicePanelTest::channelButtons()
{
    QFETCH(int, device);
    QFETCH(int, mode);
    QFETCH(int, channel);
    QFETCH(int, key);
    QFETCH(QString, sent);
    Form1->SelectedOwdNo = quint8(device);
    Form1->OwdControlMode = mode;
    // An index other than 0 tells the form that the device reports its states, which decides
    // whether a press lights the indicator at once.
    Form1->OwdStateValueIndex = 1;

    QCOMPARE(SentBy([&] { Form1->ChannelButtonClick(channel, TForm1::ChannelKey(key)); }), sent);
    // The device reports its channel states, so the indicator waits for them.
    QCOMPARE(Tag(Panel()->Channels()[size_t(channel - 1)].Indicator), 0);
}

void DevicePanelTest::pressFeedbackWhenTheDeviceReportsNoStates()
{
    Form1->SelectedOwdNo = 4;
    Form1->OwdControlMode = 1;
    // Index 0 means that no state will be reported, so the press itself has to light the
    // indicator.
    Form1->OwdStateValueIndex = 0;
    Circle *indicator = Panel()->Circle36;

    // STOP of a switch sends nothing but still answers the press.
    Form1->ChannelButtonClick(5, TForm1::ChannelKey::Stop);

    QCOMPARE(indicator->Fill(), Colours::Active);
    // The feedback outlasts the first tick and ends with the second. The indicator of channel 1
    // must stay silver throughout.
    Form1->ChannelIndicatorsTick();
    QCOMPARE(indicator->Fill(), Colours::Active);
    Form1->ChannelIndicatorsTick();
    QCOMPARE(indicator->Fill(), Colours::Silver);
    QCOMPARE(Panel()->Circle31->Fill(), Colours::Silver);
}

void DevicePanelTest::buttonsAreWiredToTheirChannel()
{
    // Enables the buttons of all eight channels and sets mode 1. Without it click() would have no
    // effect, as Qt ignores clicks on disabled buttons.
    LayOut("28011");
    Form1->SelectedOwdNo = 9;
    // ON and OFF alternate from channel 1 to 8, so each channel number appears once and a button
    // wired to a neighbour would send the wrong one.
    const struct
    {
        QPushButton *button;
        const char *sent;
    } presses[] = {{Panel()->Button57, "set,owd,out,9,0,1"}, {Panel()->Button61, "set,owd,out,9,1,0"},
                   {Panel()->Button66, "set,owd,out,9,2,1"}, {Panel()->Button70, "set,owd,out,9,3,0"},
                   {Panel()->Button72, "set,owd,out,9,4,1"}, {Panel()->Button76, "set,owd,out,9,5,0"},
                   {Panel()->Button78, "set,owd,out,9,6,1"}, {Panel()->Button82, "set,owd,out,9,7,0"}};
    for (const auto &press : presses)
        QCOMPARE(SentBy([&press] { press.button->click(); }), QString(press.sent));
}

void DevicePanelTest::sliders_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // The mode picks the command word. Only the dimmer has a second output, so its command also
    // names the output, 1 or 2, before the level.
    QTest::newRow("analog output") << 2 << "set,owd,outa,7,100" << Nothing;
    QTest::newRow("analog output with manual mode") << 3 << "set,owd,outama,7,100" << Nothing;
    QTest::newRow("dimmer") << 4 << "set,owd,dim,7,1,100"
                            << "set,owd,dim,7,2,40";
    QTest::newRow("PWM output") << 5 << "set,owd,outpwm,7,100" << Nothing;
    QTest::newRow("switch") << 1 << Nothing << Nothing;
    QTest::newRow("shutter") << 6 << Nothing << Nothing;
}

void DevicePanelTest::sliders()
{
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Enables both sliders and both send buttons with a maximum of 255. Where a mode expects
    // nothing, that result therefore comes from the mode and not from a disabled button.
    LayOut("00204", "255");
    Form1->SelectedOwdNo = 7;
    // Has to follow the layout, which has just set mode 4 from the code.
    Form1->OwdControlMode = mode;
    OwdStandardPage *panel = Panel();
    panel->TrackBar2->setValue(100);
    panel->TrackBar3->setValue(40);
    QCOMPARE(panel->Text129->text(), QString("100"));
    QCOMPARE(panel->Text131->text(), QString("40"));

    QCOMPARE(SentBy([panel] { panel->Button23->click(); }), first);
    QCOMPARE(SentBy([panel] { panel->Button24->click(); }), second);
}

void DevicePanelTest::controllerAnalogOutput()
{
    // The voltage text is formatted with the default locale: 250 stands for 2.50 V and is shown
    // with a comma in German. The command carries the raw 250 whatever the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AnalogIoPage *page = Form1->TabItem23;
    page->TrackBar1->setValue(250);
    QCOMPARE(page->Text56->text(), QString("250 (2,50 V)"));
    QCOMPARE(SentBy([page] { page->Button15->click(); }), QString("set,sys,outA,250"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Moving the slider again makes the text be rebuilt, now with the decimal point of the new
    // locale.
    page->TrackBar1->setValue(1000);
    QCOMPARE(page->Text56->text(), QString("1000 (10.00 V)"));
    // The default locale belongs to the whole process, so it is reset before the next test runs.
    QLocale::setDefault(QLocale::c());
}

void DevicePanelTest::dropOnARowMovesThere()
{
    // The list needs real geometry. Showing the window, bringing its tab to the front and forcing
    // the layout give visualItemRect() a usable position for the row.
    Form1->show();
    Form1->TabControl1->setCurrentWidget(Form1->TabItem5);
    QListWidget *list = Form1->TabItem4->ListBox1;
    list->addItems({"_OWD1  28FF000000000001  0  1820  a", "_OWD2  28FF000000000002  0  1820  b",
                    "_OWD3  28FF000000000003  0  1820  c"});
    list->doItemsLayout();
    QComboBox *moveTo = Panel()->ComboEdit14;

    Form1->ListBox1DragDrop(list->visualItemRect(list->item(1)).center());
    QCOMPARE(moveTo->currentText(), QString("2"));

    moveTo->setEditText("x");
    // A point near the bottom edge lies below the three rows. A drop there hits no item, so the
    // text already in the box must stay.
    Form1->ListBox1DragDrop(QPoint(5, list->viewport()->height() - 2));
    QCOMPARE(moveTo->currentText(), QString("x"));
}

QTEST_MAIN(DevicePanelTest)
#include "device_panel_test.moc"
