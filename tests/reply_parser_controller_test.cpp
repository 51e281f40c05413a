/*
 * Feeds reply lines to Form1->BefehlAuswerten and checks what they leave in the controls and in
 * Form1's fields. Most tests come in pairs: a _data function fills a table of lines and expected
 * results, and Qt Test runs the function of the same name once for each row. Expected texts are
 * mostly looked up by control name through ShownText, so a renamed control breaks such a row when
 * it runs, not when it is compiled. Tests that need a known start value write it into Form1 or a
 * control first, then parse, then compare.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "control_text.h"
#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/reply_line.h"
#include "link/reply_parser.h"
#include "link/reply_rows.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/project_expert_restore_page.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

// Lines go in one call at a time and in the given order, so a value that an earlier line leaves in
// Form1 is there for a later one. The "date, then time" row of shownTexts depends on this.
void Parse(const QStringList &lines)
{
    for (const QString &line : lines)
        Form1->BefehlAuswerten(line);
}

} // namespace

// Reply rows for the controller's identity, firmware, clock, location, alarms, inputs and outputs, bus state and
// settings, fed line by line as the receive path hands them over.
class ReplyParserControllerTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    // Qt Test calls init and cleanup around each data row, not just around each function, so the
    // windows of one row are gone before the next starts. The tests use Form1 without creating it,
    // so this object has to exist before a line is parsed.
    void init() { Windows = new TestWindows(QLocale::c()); }
    void cleanup() { delete Windows; }

    void shownTexts_data();
    void shownTexts();
    void factoryReplyKey_data();
    void factoryReplyKey();
    void mcuSeries_data();
    void mcuSeries();
    void loadedFlagsAndCompareDelay();
    void firmwareGates_data();
    void firmwareGates();
    void firmwareOffer_data();
    void firmwareOffer();
    void alarmStatusBits_data();
    void alarmStatusBits();
    void ioLeds_data();
    void ioLeds();
    void analogOutputUsesRegionalSeparator_data();
    void analogOutputUsesRegionalSeparator();
    void alarmValuesTurnBlack();
    void autoVaskor3OffersBusPosition();
    void settingsSavedHidesMarkers();
    void busRun_data();
    void busRun();
    void severalRowsTakeTheValueAfterTheFirstBar();
    void failingRowEndsOnlyItsLine();
};

// A row passes when the controls it names show the given texts after its last line; other controls
// go unchecked. A pair with nothing after the equals sign, such as "ComboEdit1=", demands an empty
// control. Rows for similar keywords use that to prove that one keyword does not set the other's
// control.
void ReplyParserControllerTest::shownTexts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected"); // "ControlName=text"

    // With no date received the date part is empty but the separator stays, so the expected text
    // ends in a dash and a space.
    QTest::newRow("time") << QStringList{"_TIME|12:30:05"} << QStringList{"Text77=12:30:05 - "};
    // The time is shown first although the date arrived first: the place in the text is fixed and
    // does not follow the order of the lines.
    QTest::newRow("date, then time") << QStringList{"_DATE|28.04.22", "_TIME|12:30:05"}
                                     << QStringList{"Text77=12:30:05 - 28.04.22"};
    QTest::newRow("event time") << QStringList{"_EVT|08:00:00"} << QStringList{"Text77=08:00:00 - "};
    QTest::newRow("controller number") << QStringList{"_CONTNO|12"} << QStringList{"SpinBox1=12", "Text251=12"};
    // The number is held within 1 to 240: 999 becomes 240 and 0 becomes 1. Text that is no number
    // ends at 1 as well. Text251 shows the limited number, not the received one, so it agrees with
    // the spin box.
    QTest::newRow("controller number above range")
        << QStringList{"_CONTNO|999"} << QStringList{"SpinBox1=240", "Text251=240"};
    QTest::newRow("controller number below range")
        << QStringList{"_CONTNO|0"} << QStringList{"SpinBox1=1", "Text251=1"};
    QTest::newRow("controller number no number") << QStringList{"_CONTNO|x"} << QStringList{"SpinBox1=1", "Text251=1"};
    QTest::newRow("hardware") << QStringList{"_HW|1.2"} << QStringList{"Text22=1.2", "Text249=1.2", "Edit26=1.2"};
    // Both keywords match, and both take their value after the first bar of the whole line, which
    // is 1.0|_FW|V1.2_3. The hardware text is cut to eight characters and becomes 1.0|_FW|, while
    // the firmware text has room for all fourteen.
    QTest::newRow("hardware and firmware on one line")
        << QStringList{"_HW|1.0|_FW|V1.2_3"}
        << QStringList{"Text22=1.0|_FW|", "Text21=1.0|_FW|V1.2_3", "Text250=1.0|_FW|V1.2_3"};
    QTest::newRow("MCU") << QStringList{"_MCU|3"} << QStringList{"Text344=3"};
    // The part after the dash is split after five characters, so 1234524 gives 12345 for Edit24
    // and 24 for Edit25. The 5 before the dash goes to neither.
    QTest::newRow("serial number") << QStringList{"_SERNO|5-1234524"}
                                   << QStringList{"Text19=5-1234524", "Text248=5-1234524", "Edit24=12345", "Edit25=24"};
    // Without a dash there is nothing to split: the full text is still shown, but both edit fields
    // are empty.
    QTest::newRow("serial number without dash")
        << QStringList{"_SERNO|123"} << QStringList{"Text19=123", "Edit24=", "Edit25="};
    QTest::newRow("article number") << QStringList{"_ARTNO|11340"}
                                    << QStringList{"Text17=11340", "Text247=11340", "Edit23=11340"};
    QTest::newRow("description cut to 20")
        << QStringList{"_DESCRIPTION|ABCDEFGHIJKLMNOPQRSTUV"}
        << QStringList{"Text346=ABCDEFGHIJKLMNOPQRST", "Text355=ABCDEFGHIJKLMNOPQRST"};
    QTest::newRow("short text") << QStringList{"_NUMBER|R-17"} << QStringList{"Text348=R-17", "Text356=R-17"};
    QTest::newRow("location") << QStringList{"_LATITUDE|48.1234", "_LONGITUDE|11.5678", "_HEIGHT|520"}
                              << QStringList{"Text318=48.1234", "Text329=48.1234", "Text320=11.5678",
                                             "Text330=11.5678", "Text322=520",     "Text331=520"};
    QTest::newRow("system alarm on") << QStringList{"_SYSALARM|1"} << QStringList{"ComboEdit32=ON"};
    QTest::newRow("system alarm off") << QStringList{"_SYSALARM|0"} << QStringList{"ComboEdit32=OFF"};
    // Text that is no number counts as OFF here. The KAL SEND switch further down does the
    // opposite and shows ON for it.
    QTest::newRow("system alarm other") << QStringList{"_SYSALARM|x"} << QStringList{"ComboEdit32=OFF"};
    // A limit that is too long is cut, not rejected: 123456 keeps its first five characters and is
    // shown as 12345.
    QTest::newRow("alarm limits") << QStringList{"_TEMPMIN|-20", "_TEMPMAX|40", "_HUMMAX|80", "_DPMAX|123456"}
                                  << QStringList{"ComboEdit28=-20", "ComboEdit29=40", "ComboEdit30=80",
                                                 "ComboEdit31=12345"};
    // The status is written as sixteen binary digits in groups of four, highest bit first, so 5 =
    // 4 + 1 ends in 0101.
    QTest::newRow("alarm status") << QStringList{"_ALARM|5"} << QStringList{"Text354=0000 0000 0000 0101"};
    QTest::newRow("alarm status no number keeps the last")
        << QStringList{"_ALARM|5", "_ALARM|x"} << QStringList{"Text354=0000 0000 0000 0101"};
    QTest::newRow("analog output no number") << QStringList{"_SYS3|x"} << QStringList{"Text62=-"};
    QTest::newRow("KAL SEND 1") << QStringList{"_KALSEND|1"} << QStringList{"ComboEdit1=ON", "Text180=ON"};
    QTest::newRow("KAL SEND 0") << QStringList{"_KALSEND|0"} << QStringList{"ComboEdit1=OFF", "Text180=OFF"};
    QTest::newRow("KAL SEND no number") << QStringList{"_KALSEND|x"} << QStringList{"ComboEdit1=ON"};
    // _KALSENDTIME begins with the text _KALSEND, so a plain search for the shorter keyword would
    // also set ComboEdit1. The empty ComboEdit1 rules that out.
    QTest::newRow("KAL SEND TIME is not KAL SEND")
        << QStringList{"_KALSENDTIME|120"} << QStringList{"ComboEdit2=120", "Text182=120", "ComboEdit1="};
    QTest::newRow("KAL REC") << QStringList{"_KALREC|1", "_KALRECTIME|60"}
                             << QStringList{"ComboEdit3=ON", "Text184=ON", "ComboEdit4=60", "Text186=60"};
    QTest::newRow("data print") << QStringList{"_DATASEND|0", "_DATASENDTIME|30"}
                                << QStringList{"ComboEdit5=OFF", "Text188=OFF", "ComboEdit6=30", "Text190=30"};
    // ComboEdit6 is filled by two keywords, _DATASENDTIME in the row above and _DATATIME here, so
    // both have to keep working. ComboEdit10 has the same arrangement with _OWDFORMAT and _FORMAT.
    QTest::newRow("data time, other keyword") << QStringList{"_DATATIME|40"} << QStringList{"ComboEdit6=40"};
    QTest::newRow("poll time cut to three")
        << QStringList{"_POLLTIME|1234"} << QStringList{"ComboEdit7=123", "Text192=123"};
    // The search value is shown as received, so 2 stays 2, whereas the KAL switches turn their
    // number into ON or OFF. DEBUG below also keeps its number.
    QTest::newRow("search") << QStringList{"_SEARCH|2", "_SEARCHTIME|100"}
                            << QStringList{"ComboEdit8=2", "Text194=2", "ComboEdit9=100", "Text196=100"};
    QTest::newRow("format") << QStringList{"_OWDFORMAT|1"} << QStringList{"ComboEdit10=1", "Text198=1"};
    QTest::newRow("format, other keyword") << QStringList{"_FORMAT|2"} << QStringList{"ComboEdit10=2"};
    QTest::newRow("DS2408 INV, OWD-ID, DEBUG")
        << QStringList{"_DS2408INV|1", "_OWDID|0", "_DEBUG|2"}
        << QStringList{"ComboEdit11=ON", "Text200=ON", "ComboEdit12=OFF", "Text202=OFF", "ComboEdit13=2", "Text204=2"};
    QTest::newRow("AUTO-VASKOR 1+2 is not 3")
        << QStringList{"_AUTOVASKOR|1"} << QStringList{"ComboEdit17=ON", "Text275=ON", "ComboEdit27="};
    // The two AUTO-VASKOR rows check both directions, because _AUTOVASKOR is also the beginning of
    // _AUTOVASKOR3. Each leaves the other's editor empty.
    QTest::newRow("AUTO-VASKOR 3 is not 1+2")
        << QStringList{"_AUTOVASKOR3|0"} << QStringList{"ComboEdit27=OFF", "Text313=OFF", "ComboEdit17="};
    // This value keeps all its parts, with the bars turned into commas, so 3|1|20 is shown as
    // 3,1,20.
    QTest::newRow("KAL ALARM") << QStringList{"_KALALARM|3|1|20"} << QStringList{"Edit17=3,1,20", "Text100=3,1,20"};
    QTest::newRow("DIO") << QStringList{"_DIO|2"} << QStringList{"ComboEdit16=2"};
}

// All lines are parsed before the first comparison, so a row describes the final texts and not
// those in between.
void ReplyParserControllerTest::shownTexts()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    Parse(lines);
    for (const QString &pair : expected) {
        // The split is at the first equals sign, so a text may contain more of them. For
        // "Text77=12:30:05 - " the sign is at index 6, which gives the name Text77. A pair needs
        // the sign: without it indexOf returns -1, and the whole pair would serve as both name and
        // text.
        const qsizetype equals = pair.indexOf(u'=');
        QCOMPARE(ShownText(pair.left(equals)), pair.mid(equals + 1));
    }
}

void ReplyParserControllerTest::factoryReplyKey_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");

    QTest::newRow("FACID") << "_FACID|77"
                           << "FACID";
    QTest::newRow("two keys: the later one") << "_FACSERIAL|2_FACDOM|3"
                                             << "FACDOM";
    QTest::newRow("TIME") << "_TIME|12:30:05"
                          << "TIME";
    QTest::newRow("DATE") << "_DATE|28.04.22"
                          << "DATE";
    QTest::newRow("FACHW") << "_FACHW|12"
                           << "FACHW";
    // INF replaces a key found in the same line, but on its own it sets none, as the next row
    // shows. Checking for INF alone would therefore break that row.
    QTest::newRow("INF wins") << "_FACID|77_INF|"
                              << "INF";
    QTest::newRow("INF alone changes nothing") << "_INF|"
                                               << "KEPT";
    QTest::newRow("other line changes nothing") << "_HW|1.2"
                                                << "KEPT";
}

// KEPT is a marker that none of the lines can produce. If it is still there afterwards, the line
// left the key untouched; an empty start value could not be told apart from a key that was
// cleared.
void ReplyParserControllerTest::factoryReplyKey()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    Form1->FactoryReplyKey = "KEPT";
    Form1->BefehlAuswerten(line);
    QCOMPARE(Form1->FactoryReplyKey, key);
}

void ReplyParserControllerTest::mcuSeries_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("series");

    QTest::newRow("1") << "_MCU|1" << 1;
    QTest::newRow("6") << "_MCU|6" << 6;
    // 7 is not taken as a series, so the 9 set by the test survives. A rejected digit must not
    // reset the series to some default.
    QTest::newRow("other digit keeps the series") << "_MCU|7" << 9;
    // When the keyword appears twice, the first value is overwritten: 2 is found, but 5 remains.
    QTest::newRow("the later one") << "_MCU|2_MCU|5" << 5;
}

void ReplyParserControllerTest::mcuSeries()
{
    QFETCH(QString, line);
    QFETCH(int, series);
    Form1->McuSeries = 9;
    Form1->BefehlAuswerten(line);
    QCOMPARE(Form1->McuSeries, series);
}

// The two loaded flags need particular lines: article number, send time and hardware leave both at
// 0, and the second group sets them. The compare delay asks for less and is set to 8 by either
// group.
void ReplyParserControllerTest::loadedFlagsAndCompareDelay()
{
    Parse({"_ARTNO|11340", "_KALSENDTIME|120", "_HW|1.2"});
    QCOMPARE(Form1->InfoLoaded, quint8(0));
    QCOMPARE(Form1->SettingsLoaded, quint8(0));
    QCOMPARE(Form1->SettingsCompareDelay, 8);

    // Reset on purpose. The 8 left by the first group would let the later check pass even if the
    // second group no longer set the delay.
    Form1->SettingsCompareDelay = 0;
    Parse({"_NEW|", "_SERNO|5-1234524", "_KALSEND|1"});
    QCOMPARE(Form1->ControllerNewFlag, quint8(1));
    QCOMPARE(Form1->InfoLoaded, quint8(1));
    QCOMPARE(Form1->SettingsLoaded, quint8(1));
    QCOMPARE(Form1->SettingsCompareDelay, 8);

    // Reset again, so that the KAL ALARM line has to bring the delay back to 8 on its own.
    Form1->SettingsCompareDelay = 0;
    Form1->BefehlAuswerten("_KALALARM|0|1|1");
    QCOMPARE(Form1->SettingsCompareDelay, 8);
}

// The dot is dropped from the version, so V1.18_32 is major 118 and build 32. The rows stand on
// both sides of the limits: ids open between builds 32 and 33 of major 118, restore between builds
// 37 and 38.
void ReplyParserControllerTest::firmwareGates_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("names");
    QTest::addColumn<bool>("ids");
    QTest::addColumn<bool>("restore");

    QTest::newRow("V1.18_32") << "V1.18_32" << 118 << 32 << true << false << false;
    QTest::newRow("V1.18_33") << "V1.18_33" << 118 << 33 << true << true << false;
    QTest::newRow("V1.18_37") << "V1.18_37" << 118 << 37 << true << true << false;
    QTest::newRow("V1.18_38") << "V1.18_38" << 118 << 38 << true << true << true;
    // Build 1 is far below 33 and 38, yet all gates are open, because the builds matter only when
    // the major is exactly 118.
    QTest::newRow("V1.19_01") << "V1.19_01" << 119 << 1 << true << true << true;
    // An older major is not made newer by a high build.
    QTest::newRow("V1.17_40") << "V1.17_40" << 117 << 40 << false << false << false;
    // An unreadable version counts as 0 and 0. It closes the gates that the newer controller
    // opened before it, rather than keeping the last known version.
    QTest::newRow("no version") << "garbage" << 0 << 0 << false << false << false;
}

void ReplyParserControllerTest::firmwareGates()
{
    QFETCH(QString, version);
    QFETCH(int, major);
    QFETCH(int, build);
    QFETCH(bool, names);
    QFETCH(bool, ids);
    QFETCH(bool, restore);

    // A newer controller first, so that every gate has to close again where it must.
    Form1->BefehlAuswerten("_FW|V1.30_50");
    Form1->BefehlAuswerten("_FW|" + version);

    QCOMPARE(Form1->ControllerFwMajor, major);
    QCOMPARE(Form1->ControllerFwBuild, build);
    // names and ids each cover an edit field and its button, and both must switch together.
    // restore covers a whole group box on another window; Qt disables the widgets inside a group
    // box along with it.
    OwdStandardPage *device = Form1->TabItem4->TabItem20;
    QCOMPARE(device->Edit15->isEnabled(), names);
    QCOMPARE(device->Button53->isEnabled(), names);
    QCOMPARE(device->Edit16->isEnabled(), ids);
    QCOMPARE(device->Button55->isEnabled(), ids);
    QCOMPARE(Form1->RESTORE->GroupBox23->isEnabled(), restore);
}

// An offer needs a newest version above the controller's, compared by major first and by build
// only when the majors are equal. The colours are written alpha first, so the offer is red and the
// plain text blue.
void ReplyParserControllerTest::firmwareOffer_data()
{
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("controller");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("colour");

    QTest::newRow("no check answered") << ""
                                       << "V1.18_32"
                                       << "FIRMWARE-DOWNLOAD" << 0xFF0000FFu;
    // This row fails if builds are compared as text: "100" sorts before "99", but 100 is the
    // greater number.
    QTest::newRow("three-digit build is newer") << "V1.24_100"
                                                << "V1.24_99"
                                                << "NEW FIRMWARE AVAILABLE (V1.24_100)" << 0xFFFF0000u;
    QTest::newRow("same version") << "V1.24_100"
                                  << "V1.24_100"
                                  << "FIRMWARE-DOWNLOAD" << 0xFF0000FFu;
    // The newest build, 1, is lower than the controller's 99, but major 124 against 123 already
    // decides.
    QTest::newRow("older major") << "V1.24_01"
                                 << "V1.23_99"
                                 << "NEW FIRMWARE AVAILABLE (V1.24_01)" << 0xFFFF0000u;
    QTest::newRow("controller newer") << "V1.23_99"
                                      << "V1.24_01"
                                      << "FIRMWARE-DOWNLOAD" << 0xFF0000FFu;
}

void ReplyParserControllerTest::firmwareOffer()
{
    QFETCH(QString, newest);
    QFETCH(QString, controller);
    QFETCH(QString, text);
    QFETCH(quint32, colour);

    // The newest version has to be in place before the controller's line, which is what sets the
    // text checked below. The fixed positions fit versions shaped like V1.24_100: four characters
    // from index 1 give 1.24 and so 124, and the rest from index 6 gives 100.
    if (!newest.isEmpty()) {
        Form1->NewestFirmwareText = newest;
        Form1->NewestFirmwareMajor = newest.mid(1, 4).remove(u'.').toInt();
        Form1->NewestFirmwareBuild = newest.mid(6).toInt();
    }
    Form1->BefehlAuswerten("_FW|" + controller);
    QCOMPARE(Form1->TabItem11->Text101->text(), text);
    QCOMPARE(TextColor(Form1->TabItem11->Text101), colour);
}

void ReplyParserControllerTest::alarmStatusBits_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<bool>>("ticked");

    QTest::newRow("bits 0 and 2") << QStringList{"_ALARM|5"} << QList<bool>{true, false, true, false, false};
    QTest::newRow("all five") << QStringList{"_ALARM|31"} << QList<bool>{true, true, true, true, true};
    QTest::newRow("no number changes nothing")
        << QStringList{"_ALARM|10", "_ALARM|x"} << QList<bool>{false, true, false, true, false};
    // -1 has all bits set in two's complement, so masking it would tick all five boxes. It has to
    // be refused, which leaves bits 1 and 3 from 10 = 8 + 2.
    QTest::newRow("negative changes nothing")
        << QStringList{"_ALARM|10", "_ALARM|-1"} << QList<bool>{false, true, false, true, false};
}

void ReplyParserControllerTest::alarmStatusBits()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<bool>, ticked);
    Parse(lines);
    SystemPage *system = Form1->TabItem25;
    // The position in this list is the bit number, CheckBox11 for bit 0 up to CheckBox15 for bit
    // 4. Reordering it would compare boxes with the wrong bits.
    const QList<QCheckBox *> boxes{system->CheckBox11, system->CheckBox12, system->CheckBox13, system->CheckBox14,
                                   system->CheckBox15};
    for (int bit = 0; bit < 5; ++bit)
        QCOMPARE(boxes[bit]->isChecked(), ticked[bit]);
}

void ReplyParserControllerTest::ioLeds_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("active");   // LEDs that show orange
    QTest::addColumn<QString>("inactive"); // LEDs that show the inactive grey

    QTest::newRow("outputs 1 and 3") << QStringList{"_SYS2_1|5"} << "1 3"
                                     << "2 4 5";
    QTest::newRow("outputs: no number changes nothing") << QStringList{"_SYS2_1|5", "_SYS2_1|x"} << "1 3"
                                                        << "2 4 5";
    // 129 = 128 + 1 sets the lowest and highest of eight bits. The input circles are not numbered
    // in one run: they are 8 to 11 and 20 to 23.
    QTest::newRow("inputs 1 and 8") << QStringList{"_SYS1_1|129"} << "8 23"
                                    << "9 10 11 20 21 22";
    QTest::newRow("inputs all") << QStringList{"_SYS1_1|255"} << "8 9 10 11 20 21 22 23"
                                << "";
}

void ReplyParserControllerTest::ioLeds()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, active);
    QFETCH(QString, inactive);
    Parse(lines);
    // The circle is found by its object name below Form1 and used at once, so the numbers in the
    // rows must belong to existing circles.
    const auto fill = [](const QString &number) { return Form1->findChild<Circle *>("Circle" + number)->Fill(); };
    for (const QString &led : active.split(u' ', Qt::SkipEmptyParts))
        QCOMPARE(fill(led), 0xFFFF8C00u);
    // Skipping empty parts matters for "inputs all", whose inactive list is empty: a kept empty
    // part would look for an object named just "Circle".
    for (const QString &led : inactive.split(u' ', Qt::SkipEmptyParts))
        QCOMPARE(fill(led), 0xF0E0E0E0u);
}

void ReplyParserControllerTest::analogOutputUsesRegionalSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");

    QTest::newRow("German") << "de_DE"
                            << "_SYS3|1234"
                            << "1234 (12,34 V)";
    QTest::newRow("English") << "en_US"
                             << "_SYS3|1234"
                             << "1234 (12.34 V)";
    // The received number counts hundredths of a volt, so 7 is 0.07 V. The zero after the
    // separator must not get lost.
    QTest::newRow("German, below one volt") << "de_DE"
                                            << "_SYS3|7"
                                            << "7 (0,07 V)";
}

void ReplyParserControllerTest::analogOutputUsesRegionalSeparator()
{
    QFETCH(QString, locale);
    QFETCH(QString, line);
    QFETCH(QString, text);
    // The default locale has to change before the line is parsed, because the text with its
    // separator is made while the line is evaluated.
    QLocale::setDefault(QLocale(locale));
    Form1->BefehlAuswerten(line);
    QCOMPARE(ShownText("Text62"), text);
}

void ReplyParserControllerTest::alarmValuesTurnBlack()
{
    SystemPage *system = Form1->TabItem25;
    for (QComboBox *editor : {system->ComboEdit32, system->ComboEdit28, system->ComboEdit31})
        SetTextColor(editor, 0xFFFF0000);
    // No _DPMAX line is sent, so ComboEdit31 has to stay red. This shows that a value turns black
    // only its own editor, not the whole group.
    Parse({"_SYSALARM|1", "_TEMPMIN|4"});
    QCOMPARE(TextColor(system->ComboEdit32), 0xFF000000u);
    QCOMPARE(TextColor(system->ComboEdit28), 0xFF000000u);
    QCOMPARE(TextColor(system->ComboEdit31), 0xFFFF0000u);

    // Settings keep their colour: the load button resets it.
    SetTextColor(Form1->TabItem13->ComboEdit1, 0xFFFF0000);
    Form1->BefehlAuswerten("_KALSEND|1");
    QCOMPARE(TextColor(Form1->TabItem13->ComboEdit1), 0xFFFF0000u);
}

void ReplyParserControllerTest::autoVaskor3OffersBusPosition()
{
    OwdSensorFinderPage *finder = Form1->TabItem4->TabItem21;
    QVERIFY(!finder->ComboEdit23->isEnabled());
    Form1->BefehlAuswerten("_AUTOVASKOR3|1");
    QVERIFY(finder->ComboEdit23->isEnabled());
    QVERIFY(finder->Button106->isEnabled());
    // The shorter keyword with 0 must not be taken for AUTO-VASKOR 3 being switched off, so the
    // button stays enabled.
    Form1->BefehlAuswerten("_AUTOVASKOR|0");
    QVERIFY(finder->Button106->isEnabled());
    Form1->BefehlAuswerten("_AUTOVASKOR3|0");
    QVERIFY(!finder->ComboEdit23->isEnabled());
    QVERIFY(!finder->Button106->isEnabled());
}

void ReplyParserControllerTest::settingsSavedHidesMarkers()
{
    Rectangle *settings = Form1->TabItem13->Rectangle40;
    Rectangle *alarm = Form1->TabItem25->Rectangle58;
    SetOpacity(settings, 1);
    SetOpacity(alarm, 1);
    // The number after _SAVE tells what was saved. 1 hides these two markers; 0 leaves them alone
    // and belongs to the device list, as listSaved in the devices test shows.
    Form1->BefehlAuswerten("_SAVE|0");
    QCOMPARE(Opacity(settings), 1.0);
    QCOMPARE(Opacity(alarm), 1.0);
    Form1->BefehlAuswerten("_SAVE|1");
    QCOMPARE(Opacity(settings), 0.0);
    QCOMPARE(Opacity(alarm), 0.0);
}

void ReplyParserControllerTest::busRun_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<quint32>("fill");
    QTest::addColumn<QString>("text");

    QTest::newRow("running") << "_RUN|1" << 0xFF00FF00u << "OWB-ACTIVE";
    QTest::newRow("paused") << "_RUN|0" << 0xFFC0C0C0u << "OWB-INACTIVE";
    QTest::newRow("no number") << "_RUN|x" << 0xFFC0C0C0u << "OWB-INACTIVE";
    // This value is read after its own keyword: after the first bar stands 0_RUN|1, which would
    // not give a running bus.
    QTest::newRow("after the keyword, not the first bar") << "OWB|0_RUN|1" << 0xFF00FF00u << "OWB-ACTIVE";
}

void ReplyParserControllerTest::busRun()
{
    QFETCH(QString, line);
    QFETCH(quint32, fill);
    QFETCH(QString, text);
    // The text is invisible until the first _RUN reply, so the final check proves that the reply
    // made it visible.
    QCOMPARE(Opacity(Form1->Text92), 0.0);
    Form1->BefehlAuswerten(line);
    QCOMPARE(Form1->Circle17->Fill(), fill);
    QCOMPARE(Form1->Text92->text(), text);
    QCOMPARE(Opacity(Form1->Text92), 1.0);
}

// All matching keywords of the line read from the same place, the text after the first bar. The
// time keeps eight characters of it, 77_TIME|, and not the x that follows its own keyword.
void ReplyParserControllerTest::severalRowsTakeTheValueAfterTheFirstBar()
{
    Form1->BefehlAuswerten("_FACID|77_TIME|x_KALSEND|0_KALREC|0");
    QCOMPARE(Form1->FactoryReplyKey, QString("TIME"));
    QCOMPARE(Form1->ControllerTime, QString("77_TIME|"));
    // Both switches read "77_", which is no number.
    QCOMPARE(ShownText("ComboEdit1"), QString("ON"));
    QCOMPARE(ShownText("ComboEdit3"), QString("ON"));
    QCOMPARE(Form1->SettingsLoaded, quint8(1));
}

void ReplyParserControllerTest::failingRowEndsOnlyItsLine()
{
    const ReplyRows failing = [](const ReplyLine &) { throw std::runtime_error("control gone"); };
    EvaluateReplyRows("_HW|2.0_KALSEND|0", {ControllerIdentityRows, failing, SettingsEditorRows});
    // The group before the failure has done its work, and its text is kept. The settings group
    // never ran, so its editor is empty and its flag 0. The exception itself does not reach the
    // test.
    QCOMPARE(ShownText("Text22"), QString("2.0_KALS"));
    QCOMPARE(ShownText("ComboEdit1"), QString());
    QCOMPARE(Form1->SettingsLoaded, quint8(0));

    Form1->BefehlAuswerten("_KALSEND|0");
    QCOMPARE(ShownText("ComboEdit1"), QString("OFF"));
}

// The generated main creates the application object that widgets need. The moc file is included
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(ReplyParserControllerTest)
#include "reply_parser_controller_test.moc"
