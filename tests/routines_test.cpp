/*
 * Pins down the edge cases of the general helpers for delimited text, lists, bit display, file
 * counting and opening addresses. Most tests are tables of input and expected result passed
 * straight to one function. The helpers treat delimiters differently: GetField takes a run of them
 * as one separator, while SkipFields counts each one, so they are not interchangeable. The last
 * two tests go beyond plain text, one working in a temporary folder and the other installing a
 * handler that it has to take out again.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <climits>

#include "link/desktop_open.h"
#include "link/routines.h"

// Qt Test finds the private slots through the meta-object and pairs each with its _data slot by
// name. A renamed test needs its _data slot renamed too, or its rows are lost. countFiles() has no
// table and runs once.
class RoutinesTest : public QObject
{
    Q_OBJECT

private slots:
    void getField_data();
    void getField();
    void getFieldEx_data();
    void getFieldEx();
    void skipFields_data();
    void skipFields();
    void textBetween_data();
    void textBetween();
    void removeAll_data();
    void removeAll();
    void listDifference_data();
    void listDifference();
    void wordToBinaryText_data();
    void wordToBinaryText();
    void countFiles();
    void desktopOpensOnlySafeSchemes_data();
    void desktopOpensOnlySafeSchemes();
};

// Fields are counted from 1. The rows also fix what happens for a number past the end and for text
// that starts with a delimiter.
void RoutinesTest::getField_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("delim");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    QTest::newRow("second of blank-ended") << "a b c "
                                           << " " << 2 << "b";
    QTest::newRow("run of blanks is one separator") << "a  b"
                                                    << " " << 2 << "b";
    QTest::newRow("run of commas is one separator") << "a,,b"
                                                    << "," << 2 << "b";
    // Without a delimiter after b there is nothing further to step to, so field 3 is still b. In
    // the next row the trailing blank makes the same request come back empty.
    QTest::newRow("past the end repeats last field") << "a b"
                                                     << " " << 3 << "b";
    QTest::newRow("past the end after delimiter is empty") << "a b "
                                                           << " " << 3 << "";
    // A leading delimiter does not produce an empty first field. Field 1 is the whole text and
    // field 2 is empty, so neither a nor b can be reached by number.
    QTest::newRow("leading delimiter: first is whole text") << ",a,b"
                                                            << "," << 1 << ",a,b";
    QTest::newRow("leading delimiter: later ones empty") << ",a,b"
                                                         << "," << 2 << "";
    QTest::newRow("empty text") << ""
                                << "," << 1 << "";
    QTest::newRow("last of bar list") << "x|y|z"
                                      << "|" << 3 << "z";
    QTest::newRow("empty delimiter never splits") << "a,b"
                                                  << "" << 2 << "a,b";
}

void RoutinesTest::getField()
{
    QFETCH(QString, s);
    QFETCH(QString, delim);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(GetField(s, delim, n), expected);
}

// The text and the delimiter are fixed in getFieldEx(). The rows vary the field number and how
// many characters are removed for each delimiter found.
void RoutinesTest::getFieldEx_data()
{
    QTest::addColumn<int>("delimLen");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    // A line of the update window's file list.
    QTest::newRow("name") << 3 << 1 << "setup.exe";
    QTest::newRow("date and time") << 3 << 2 << "01.02.2024 10:00";
    QTest::newRow("size") << 3 << 3 << "1234";
    QTest::newRow("past the end") << 3 << 4 << "1234";
    // The delimiter has three characters, but with a length of 1 just its leading blank goes. The
    // bar and the second blank stay in front of the date.
    QTest::newRow("one-character removal keeps the bar") << 1 << 2 << "| 01.02.2024 10:00";
}

void RoutinesTest::getFieldEx()
{
    QFETCH(int, delimLen);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(GetFieldEx("setup.exe | 01.02.2024 10:00 | 1234", " | ", delimLen, n), expected);
}

// The call asks for everything from the fifth field on, the name in a device row. The name is free
// text and may contain the delimiter itself, so it has to be taken as the rest of the line and not
// as one field.
void RoutinesTest::skipFields_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("expected");

    QTest::newRow("device row") << "_OWD3  28FF000000000001  0  1820  hall light"
                                << "hall light";
    QTest::newRow("double blank inside the name") << "_OWD3  28FF  0  1820  hall  light"
                                                  << "hall  light";
    // The four blanks are two delimiters around an empty fourth field, so the name is still the
    // fifth. Taking the run as one separator would leave too few delimiters and lose the name.
    QTest::newRow("four blanks enclose an empty field") << "_OWD3  28FF  0    hall light"
                                                        << "hall light";
    // Of the six blanks the first two end the fourth field. The other four are dropped and do not
    // become part of the name.
    QTest::newRow("surplus delimiters before the rest") << "_OWD3  28FF  0  1820      lamp"
                                                        << "lamp";
    QTest::newRow("no name after the last delimiter") << "_OWD3  28FF  0  1820  "
                                                      << "";
    // Three delimiters make just four fields. The result is empty and, unlike GetField, does not
    // repeat the last one.
    QTest::newRow("too few delimiters") << "_OWD3  28FF  0  1820"
                                        << "";
}

void RoutinesTest::skipFields()
{
    QFETCH(QString, s);
    QFETCH(QString, expected);
    QCOMPARE(SkipFields(s, "  ", 5), expected);
}

void RoutinesTest::textBetween_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("startMark");
    QTest::addColumn<QString>("endMark");
    QTest::addColumn<QString>("expected");

    QTest::newRow("version") << "V1.23_7007"
                             << "V"
                             << "_"
                             << "1.23";
    QTest::newRow("device number") << "_OWD12 28FF"
                                   << "_OWD"
                                   << " "
                                   << "12";
    // The end mark counts only after the start mark. The underscore at index 1 lies before the bar
    // at index 3, so there is no match.
    QTest::newRow("end mark only before start") << "x_y|z"
                                                << "|"
                                                << "_"
                                                << "";
    // The search for the end has to begin behind the start mark, otherwise it would find the same
    // bar again and return nothing.
    QTest::newRow("equal marks") << "a|b|c"
                                 << "|"
                                 << "|"
                                 << "b";
    QTest::newRow("start mark missing") << "1.23_7"
                                        << "V"
                                        << "_"
                                        << "";
    QTest::newRow("end mark missing") << "V1.23"
                                      << "V"
                                      << "_"
                                      << "";
    // An empty mark counts as not found, so the result is empty and not the rest of the text. The
    // next row shows the same for the start mark.
    QTest::newRow("empty end mark") << "V1.23"
                                    << "V"
                                    << ""
                                    << "";
    QTest::newRow("empty start mark") << "V1.23_"
                                      << ""
                                      << "_"
                                      << "";
}

void RoutinesTest::textBetween()
{
    QFETCH(QString, s);
    QFETCH(QString, startMark);
    QFETCH(QString, endMark);
    QFETCH(QString, expected);
    QCOMPARE(TextBetween(s, startMark, endMark), expected);
}

void RoutinesTest::removeAll_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("expected");

    QTest::newRow("colons") << "1:2:3"
                            << ":"
                            << "123";
    // Taking out the inner ab leaves the outer a and b side by side as a new ab, which must go
    // too. A single pass would return ab.
    QTest::newRow("removal brings a new occurrence together") << "aabb"
                                                              << "ab"
                                                              << "";
    QTest::newRow("nested inside other text") << "xaabbx"
                                              << "ab"
                                              << "xx";
    // Two of the three dashes before d are removed and one is left. The single dash after a is no
    // occurrence.
    QTest::newRow("longer sub") << "a-b--c---d"
                                << "--"
                                << "a-bc-d";
    // An empty text is contained in every string, so it needs its own exit: repeating until no
    // occurrence is left would not end.
    QTest::newRow("empty sub") << "abc"
                               << ""
                               << "abc";
    QTest::newRow("no occurrence") << "abc"
                                   << "x"
                                   << "abc";
}

void RoutinesTest::removeAll()
{
    QFETCH(QString, s);
    QFETCH(QString, sub);
    QFETCH(QString, expected);
    QCOMPARE(RemoveAll(s, sub), expected);
}

// The result holds the items found in just one of the two lists, those of the first list before
// those of the second, each followed by the delimiter. Equal lists give a lone delimiter and not
// an empty text, so a caller must compare with that to detect no difference.
void RoutinesTest::listDifference_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");

    QTest::newRow("equal lists") << "3,5,"
                                 << "3,5,"
                                 << ",";
    QTest::newRow("one missing on each side") << "3,5,"
                                              << "5,9,"
                                              << "3,9,";
    QTest::newRow("one added") << "3,5,"
                               << "3,5,7,"
                               << "7,";
    // A plain text search would find 12 inside 123 and miss the difference. Both items have to be
    // reported.
    QTest::newRow("items are compared whole") << "3,12,"
                                              << "3,123,"
                                              << "12,123,";
    QTest::newRow("without enclosing delimiters") << "3,5"
                                                  << ",5"
                                                  << "3,";
    // The leading and doubled commas create empty items in the first list. They are not reported,
    // so the lists count as equal.
    QTest::newRow("empty items never missing") << ",3,,5,"
                                               << "3,5,"
                                               << ",";
    QTest::newRow("both empty") << ""
                                << ""
                                << ",";
    QTest::newRow("other list empty") << "3,5,"
                                      << ""
                                      << "3,5,";
}

void RoutinesTest::listDifference()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    QCOMPARE(ListDifference(a, b, ","), expected);
}

void RoutinesTest::wordToBinaryText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << "0000 0000 0000 0000";
    QTest::newRow("five") << 5 << "0000 0000 0000 0101";
    QTest::newRow("top and bottom bit") << 0x8001 << "1000 0000 0000 0001";
    QTest::newRow("all sixteen") << 65535 << "1111 1111 1111 1111";
    // The sign is dropped before the bits are shown. The two's complement of -5 would read 1111
    // 1111 1111 1011.
    QTest::newRow("negative shows magnitude") << -5 << "0000 0000 0000 0101";
    // 99999 is 65536 + 34463, and the sixteen digits show 34463, which is hexadecimal 869F.
    QTest::newRow("above 65535 shows low bits") << 99999 << "1000 0110 1001 1111";
    // The magnitude of INT_MIN does not fit in an int, so negating it as an int would overflow.
    // Its low sixteen bits are zero.
    QTest::newRow("most negative") << INT_MIN << "0000 0000 0000 0000";
}

void RoutinesTest::wordToBinaryText()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(WordToBinaryText(value), expected);
}

void RoutinesTest::countFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The path ends with a separator here, and a later check passes the same folder without one.
    // Both forms must give the same count.
    const QString folder = dir.path() + QDir::separator();
    QCOMPARE(CountFiles(folder), 0);

    // The file is created by opening it for writing and is closed when the QFile goes out of
    // scope. A failing QVERIFY returns from the lambda only, so the test itself carries on.
    const auto touch = [&](const QString &name) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    touch("updater.exe");
    QCOMPARE(CountFiles(folder), 1);

    touch(".hidden");
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // The hidden file and the subfolder count as well, which makes three with updater.exe. The
    // entries for the folder itself and its parent do not, as the empty folder gave 0.
    QCOMPARE(CountFiles(folder), 3);
    QCOMPARE(CountFiles(dir.path()), 3);

    // A folder that does not exist gives 0, the same as an empty one.
    QCOMPARE(CountFiles(dir.filePath("missing/")), 0);
}

void RoutinesTest::desktopOpensOnlySafeSchemes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    QTest::newRow("web") << "https://www.velantor.example/x?a=1" << true;
    QTest::newRow("plain web") << "http://www.velantor.example" << true;
    QTest::newRow("mail") << "mailto:support@velantor.example?subject=Hallo%20Welt" << true;
    QTest::newRow("file") << "file:///tmp/protocol.pdf" << true;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("share") << "smb://host/share" << false;
    // QUrl reads this text as a relative path with an empty scheme, so it is refused although a
    // browser would accept it.
    QTest::newRow("no scheme") << "www.velantor.example" << false;
}

void RoutinesTest::desktopOpensOnlySafeSchemes()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QList<QUrl> seen;
    // The handler records each address and reports success. A false from Open() therefore comes
    // from the scheme check and not from the handler.
    DesktopOpen::Install([&](const QUrl &url) {
        seen.append(url);
        return true;
    });
    QCOMPARE(DesktopOpen::Open(QUrl(address)), opened);
    // A refused address must not reach the handler at all, so the list is checked along with the
    // return value.
    QCOMPARE(seen.size(), opened ? 1 : 0);
    // The handler refers to the local list, so it is taken out before that list is destroyed.
    DesktopOpen::Install(nullptr);
}

QTEST_GUILESS_MAIN(RoutinesTest)
#include "routines_test.moc"
