/*
 * Checks the small text rules for device replies: cutting a value out of a line, reading numbers
 * and switch states, ordering firmware versions and laying out list rows. Qt Test calls each slot
 * ending in _data first, then runs the slot of the same name once per row, with QFETCH picking the
 * columns by name and type. No state is shared between the slots, so their order does not matter.
 * The row layout checked for OwdListLine is also the input format of OwdListLineDeviceNo.
 */
#include <QTest>

#include "firmware_version_rows.h"
#include "link/firmware_version.h"
#include "link/number_text.h"
#include "link/owd_list_lines.h"
#include "link/reply_rules.h"

// The pure rules the reply parser reads its lines with.
class ReplyRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void replyValue_data();
    void replyValue();
    void switchText_data();
    void switchText();
    void numberOr_data();
    void numberOr();
    void firmwareVersion_data();
    void firmwareVersion();
    void firmwareVersionOrder_data();
    void firmwareVersionOrder();
    void owdListLine_data();
    void owdListLine();
    void owdErrorLine();
    void owdListLineDeviceNo_data();
    void owdListLineDeviceNo();
};

void ReplyRulesTest::replyValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    QTest::newRow("after the bar") << "_KALSEND|1" << 3 << "1";
    QTest::newRow("cut to the width") << "_SERNO|12345678901234567890123" << 20 << "12345678901234567890";
    // The width of 15 does not cut here, as 14 characters follow the first bar. The row therefore
    // shows that later bars and keywords stay in the value.
    QTest::newRow("after the first bar of the line, not the keyword's")
        << "_HW|1.0|_FW|V1.2_3" << 15 << "1.0|_FW|V1.2_3";
    // The first bar is at index 3, so the eight characters from index 4 are x_TIME|1. The keyword
    // further on does not move the start.
    QTest::newRow("keyword later in the line") << "OWD|x_TIME|12:30:05" << 8 << "x_TIME|1";
    QTest::newRow("nothing after the bar") << "_DIO|" << 1 << "";
    QTest::newRow("no bar") << "_SEN3" << 5 << "";
}

void ReplyRulesTest::replyValue()
{
    QFETCH(QString, line);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(ReplyValue(line, width), expected);
}

// Just the whole texts 0 and 00 give OFF. Text that is empty, not a number or longer than a plain
// zero counts as ON.
void ReplyRulesTest::switchText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << "0"
                       << "OFF";
    QTest::newRow("00") << "00"
                        << "OFF";
    QTest::newRow("1") << "1"
                       << "ON";
    QTest::newRow("2") << "2"
                       << "ON";
    QTest::newRow("no number") << "x"
                               << "ON";
    QTest::newRow("empty") << ""
                           << "ON";
    QTest::newRow("0 with more after it") << "0|1"
                                          << "ON";
}

void ReplyRulesTest::switchText()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(SwitchText(value), expected);
}

void ReplyRulesTest::numberOr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("digits") << "240" << 240;
    QTest::newRow("leading zeros") << "007" << 7;
    // The fallback in this test is -1, so the negative row uses -5 to tell a parsed number from a
    // rejected one.
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letters") << "12a" << -1;
    QTest::newRow("blank around") << " 12" << -1;
    QTest::newRow("line end after") << "12\r" << -1;
    // QStringLiteral keeps the characters after the NULs. A plain literal converted to QString
    // would end at the first NUL, and the row would merely repeat the line end case.
    QTest::newRow("NUL inside") << QStringLiteral("4225\r\0\0=4226") << -1;
    QTest::newRow("sign alone") << "-" << -1;
    QTest::newRow("decimal") << "1.5" << -1;
    QTest::newRow("too large") << "99999999999" << -1;
}

void ReplyRulesTest::numberOr()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(NumberOr(text, -1), expected);
}

void ReplyRulesTest::firmwareVersion_data()
{
    // The rows come from a shared header, and must supply the columns text, major and build that
    // firmwareVersion() fetches.
    AddFirmwareVersionRows();
}

void ReplyRulesTest::firmwareVersion()
{
    QFETCH(QString, text);
    QFETCH(int, major);
    QFETCH(int, build);
    const FirmwareVersion version = ParseFirmwareVersion(text);
    QCOMPARE(version.Major, major);
    QCOMPARE(version.Build, build);
}

void ReplyRulesTest::firmwareVersionOrder_data()
{
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("newer");

    // Compared as text, 100 would sort before 99, so this row needs the build compared as a
    // number.
    QTest::newRow("three-digit build after two digits") << "V1.24_99"
                                                        << "V1.24_100";
    QTest::newRow("build") << "V1.18_37"
                           << "V1.18_38";
    QTest::newRow("major beats build") << "V1.18_99"
                                       << "V1.19_01";
    QTest::newRow("major") << "V1.17_40"
                           << "V1.18_32";
}

void ReplyRulesTest::firmwareVersionOrder()
{
    QFETCH(QString, older);
    QFETCH(QString, newer);
    QVERIFY(ParseFirmwareVersion(older) < ParseFirmwareVersion(newer));
    // The reverse must be false as well, otherwise a comparison that is true in both directions
    // would pass.
    QVERIFY(!(ParseFirmwareVersion(newer) < ParseFirmwareVersion(older)));
}

void ReplyRulesTest::owdListLine_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("row");

    QTest::newRow("device") << "LST|_OWD1|28FF000000000001|0|DS1820|hall"
                            << "_OWD1  28FF000000000001  0  DS1820  hall";
    QTest::newRow("free position") << "LST|_OWD2|FFFFFFFFFFFFFFFF|0|0|"
                                   << "_OWD2  FFFFFFFFFFFFFFFF  0  0  ";
    // Each bar turns into two blanks, so the two bars around an empty field give four. The empty
    // field thus keeps its place in the row.
    QTest::newRow("empty field leaves four blanks") << "LST|_OWD3|28FF000000000003||11340|x"
                                                    << "_OWD3  28FF000000000003    11340  x";
    // The first four fields with their separators take 36 characters, which leaves 24 for the
    // name. The cut falls after "for ", and the trailing blank stays.
    QTest::newRow("cut to 60 characters") << "LST|_OWD30|28FF000000000030|0|11340|a name far too long for the list row"
                                          << "_OWD30  28FF000000000030  0  11340  a name far too long for ";
}

void ReplyRulesTest::owdListLine()
{
    QFETCH(QString, reply);
    QFETCH(QString, row);
    QCOMPARE(OwdListLine(reply), row);
    QVERIFY(OwdListLine(reply).size() <= 60);
}

void ReplyRulesTest::owdErrorLine()
{
    QCOMPARE(OwdErrorLine("LSTE1|_OWD1|28FF000000000001|00012|00003"), "_OWD1  28FF000000000001  00012  00003");
    // 70 characters follow the prefix and 60 remain, so the limit applies to the text after the
    // prefix is dropped.
    QCOMPARE(OwdErrorLine("LSTE1|" + QString(70, u'x')), QString(60, u'x'));
}

// A result of 0 means that the row names no device, so callers cannot tell a device numbered 0
// from a missing number.
void ReplyRulesTest::owdListLineDeviceNo_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("device");

    QTest::newRow("one digit") << "_OWD3  28FF000000000001  0  1820  hall" << 3;
    QTest::newRow("two digits") << "_OWD30  28FF000000000030  0  0  " << 30;
    QTest::newRow("no number") << "_OWDx  28FF" << 0;
    QTest::newRow("no device row") << "something else" << 0;
}

void ReplyRulesTest::owdListLineDeviceNo()
{
    QFETCH(QString, row);
    QFETCH(int, device);
    QCOMPARE(OwdListLineDeviceNo(row), device);
}

// Runs the tests under a QCoreApplication, without a GUI. The moc file is included after the class
// because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(ReplyRulesTest)
#include "reply_rules_test.moc"
