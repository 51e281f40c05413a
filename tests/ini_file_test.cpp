/*
 * Checks how IniFile reads, edits and saves settings files, and the Windows-1252 and UTF-8
 * conversions beneath it. Most tests write exact bytes into a fresh temporary folder, load them,
 * change values in memory, save with UpdateFile and compare the bytes on disk, often loading the
 * file a second time to show that the values came from there. Expected bytes are spelled as hex
 * escapes because the encoding itself is under test. The data tables use "default" or -1 as the
 * caller's default, so those values stand for "not found" or "not readable" and must not be used
 * as real contents.
 */
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <memory>

#include "link/ini_file.h"
#include "link/windows1252.h"
#include "test_files.h"

namespace {

// "Größe" in Windows-1252.
const QByteArray kSizeWord = QByteArray("Gr\xF6\xDF"
                                        "e");

// Values as written by hand and by other programs: quotes, blanks, backslashes, lists, comments.
const QByteArray kHandWritten = "; Einstellungen\r\n"
                                "[General]\r\n"
                                "Name = \"  Hallo  \"\r\n"
                                "Empty=\r\n"
                                "Path=C:\\Daten\\a,b\r\n"
                                "Single='x'\r\n"
                                "Spaced =  value with blanks  \r\n"
                                "Umlaut=" +
                                kSizeWord +
                                "\r\n"
                                "\r\n"
                                "[ Other ]\r\n"
                                ";Name=commented\r\n"
                                "Name=second\r\n";

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name without it, which
// then runs once per row. init() and cleanup() surround each of these runs.
class IniFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsWindowsValues_data();
    void readsWindowsValues();
    void readsIntegersAndBooleans_data();
    void readsIntegersAndBooleans();
    void readsFloats_data();
    void readsFloats();
    void writesInPlaceKeepingTheRest();
    void erasesSectionsAndKeys();
    void repeatedAndCaseFoldedNames();
    void failedWriteKeepsOldFile();
    void windows1252Text_data();
    void windows1252Text();
    void utf8WithWindows1252_data();
    void utf8WithWindows1252();
    void roundTripsEveryValue_data();
    void roundTripsEveryValue();
    void utf8MarkIsReadAndKept();
    void encodingRoundTrips_data();
    void encodingRoundTrips();
    void clearForgetsTheEncoding();

private:
    QString WriteFixture(const QString &name, const QByteArray &bytes);
    // Replaced for every run, so no file of one test or row is seen by the next.
    std::unique_ptr<QTemporaryDir> dir_;
};

void IniFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // When this fails, Qt Test skips the test function instead of running it without a folder.
    QVERIFY(dir_->isValid());
}

void IniFileTest::cleanup()
{
    // readsFloats changes the locale of the whole process; without this the last region set would
    // leak into later tests.
    QLocale::setDefault(QLocale::c());
    dir_.reset();
}

QString IniFileTest::WriteFixture(const QString &name, const QByteArray &bytes)
{
    const QString path = dir_->filePath(name);
    WriteBytes(path, bytes);
    return path;
}

// Section and key names differ in case from the file in several rows, which shows that lookups
// ignore case.
void IniFileTest::readsWindowsValues_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The file has blanks around the equals sign, which are dropped, and blanks inside the quotes,
    // which are kept while the quotes go.
    QTest::newRow("quotes and blanks around value") << "general"
                                                    << "name"
                                                    << "  Hallo  ";
    // A key that is present with no text gives the empty string, not the default; the next row
    // shows the difference.
    QTest::newRow("present but empty") << "GENERAL"
                                       << "EMPTY"
                                       << "";
    QTest::newRow("missing key") << "General"
                                 << "Missing"
                                 << "default";
    QTest::newRow("missing section") << "Missing"
                                     << "Name"
                                     << "default";
    // Backslashes are not escapes and a comma does not make a list, unlike in the INI format of
    // QSettings.
    QTest::newRow("backslashes and comma kept") << "General"
                                                << "Path"
                                                << "C:\\Daten\\a,b";
    QTest::newRow("single quotes") << "General"
                                   << "Single"
                                   << "x";
    QTest::newRow("blanks trimmed, inner kept") << "General"
                                                << "Spaced"
                                                << "value with blanks";
    QTest::newRow("Windows-1252 umlauts") << "General"
                                          << "Umlaut" << QString::fromUtf8("Größe");
    // "[ Other ]" is found as "other". If the comment line were taken for a key, the result would
    // be "commented".
    QTest::newRow("blanks in section header, comment skipped") << "other"
                                                               << "NAME"
                                                               << "second";
}

void IniFileTest::readsWindowsValues()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // The same contents with bare line feeds must read alike, so each row runs over both forms.
    QByteArray lfOnly = kHandWritten;
    lfOnly.replace("\r\n", "\n");
    for (const QByteArray &bytes : {kHandWritten, lfOnly}) {
        const IniFile ini(WriteFixture("read.ini", bytes));
        QCOMPARE(ini.ReadString(section, key, "default"), expected);
        // Works because no row expects a stored value that is itself "default".
        QCOMPARE(ini.ValueExists(section, key), expected != "default");
    }
}

// A text must be a number from end to end and fit 32 bits; otherwise the default is given, with no
// partial result such as 12 for "12a".
void IniFileTest::readsIntegersAndBooleans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -1 is the caller's default

    QTest::newRow("decimal") << "42" << 42;
    QTest::newRow("blanks around") << " 15 " << 15;
    QTest::newRow("minus") << "-7" << -7;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("lowest") << "-2147483648" << INT_MIN;
    // One more than INT_MAX: decimal numbers out of range give the default and do not wrap, unlike
    // the hex row below.
    QTest::newRow("above range") << "2147483648" << -1;
    // Hex digits are taken as the 32-bit pattern: 0xFFFFD700 is 4294956800 unsigned, and less
    // 4294967296 that is -10496.
    QTest::newRow("dollar hex wraps to signed") << "$FFFFD700" << int(0xFFFFD700);
    QTest::newRow("0x hex lower case") << "0x1f" << 31;
    QTest::newRow("0X hex") << "0X10" << 16;
    // Nine digits do not fit 32 bits, so the text is refused, not cut to its last eight.
    QTest::newRow("nine hex digits") << "$123456789" << -1;
    QTest::newRow("prefix only") << "$" << -1;
    QTest::newRow("two prefixes") << "$0x10" << -1;
    QTest::newRow("trailing letters") << "12a" << -1;
    QTest::newRow("fraction") << "1.5" << -1;
    QTest::newRow("empty") << "" << -1;
}

void IniFileTest::readsIntegersAndBooleans()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const IniFile ini(WriteFixture("numbers.ini", toWindows1252("[N]\r\nValue=" + text + "\r\n")));
    QCOMPARE(ini.ReadInteger("N", "Value", -1), expected);
    // Booleans are integers; a text that is none gives the default, whichever it is.
    const bool isNumber = expected != -1;
    // Reading with both defaults tells a real value from a fallback: "42" is true both times,
    // while "12a" follows the default given.
    QCOMPARE(ini.ReadBool("N", "Value", false), isNumber && expected != 0);
    QCOMPARE(ini.ReadBool("N", "Value", true), !isNumber || expected != 0);
}

// The point is read in every region listed, the comma only where the region uses it as decimal
// sign: "1,5" is 1.5 in German and the default in US English.
void IniFileTest::readsFloats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected"); // -1 is the caller's default

    QTest::newRow("point in German") << "de_DE"
                                     << "1.5" << 1.5;
    QTest::newRow("comma in German") << "de_DE"
                                     << "1,5" << 1.5;
    QTest::newRow("point in US") << "en_US"
                                 << "-0.25" << -0.25;
    QTest::newRow("comma in US") << "en_US"
                                 << "1,5" << -1.0;
    QTest::newRow("exponent") << "en_US"
                              << "2e3" << 2000.0;
    QTest::newRow("not a number") << "de_DE"
                                  << "abc" << -1.0;
    QTest::newRow("infinity") << "en_US"
                              << "inf" << -1.0;
    QTest::newRow("empty") << "de_DE"
                           << "" << -1.0;
}

void IniFileTest::readsFloats()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    // Must be set before reading, because the region decides whether a comma is accepted.
    QLocale::setDefault(QLocale(locale));
    // The file does not exist in the fresh folder and is never saved; the object starts empty and
    // works in memory.
    IniFile ini(dir_->filePath("floats.ini"));
    ini.WriteString("F", "Value", text);
    QCOMPARE(ini.ReadFloat("F", "Value", -1.0), expected);

    // Written values read back in any region.
    ini.WriteFloat("F", "Written", 0.1);
    // Written with a point even under the German locale, and as the short "0.1", not with the
    // digits of its binary approximation.
    QCOMPARE(ini.ReadString("F", "Written", {}), "0.1");
}

// Covers in one file: replacing a value, adding a key to an existing section, adding a section,
// and leaving all other lines as they were.
void IniFileTest::writesInPlaceKeepingTheRest()
{
    const QString path = WriteFixture("write.ini",
                                      "; Einstellungen\r\n"
                                      "[A]\r\n"
                                      "Eins = 1\r\n"
                                      "; note\r\n"
                                      "Zwei=2\r\n"
                                      "\r\n"
                                      "[B]\n" // a line end of another program
                                      "Drei=3\r\n");
    IniFile ini(path);
    // The name is matched without regard to case and the file's own spelling stays: the line
    // becomes "Zwei=zwei", not "ZWEI=zwei".
    ini.WriteString("a", "ZWEI", "zwei");
    // A new key goes after the last key of its section and before the blank line, so the gap to
    // the next section is kept.
    ini.WriteString("A", "Neu", "C:\\Pfad\\x, y");
    ini.WriteInteger("b", "drei", -3);
    ini.WriteString("C", "Text", QString::fromUtf8("Größe \"q\""));
    ini.WriteString("C", "Leer", "");
    ini.WriteBool("C", "Flag", true);
    // Each character of a line break becomes a blank, giving "eins  [Z]" with two blanks. Written
    // as it is, the text would start a new section.
    ini.WriteString("C", "Zeilen", "eins\r\n[Z]");
    QString error;
    QVERIFY2(ini.UpdateFile(&error), qPrintable(error));

    // "Eins = 1" keeps its blanks because only changed lines are rewritten, whereas the lone line
    // feed after "[B]" becomes the line end used in the rest of the file.
    QCOMPARE(FileBytes(path), QByteArray("; Einstellungen\r\n"
                                         "[A]\r\n"
                                         "Eins = 1\r\n"
                                         "; note\r\n"
                                         "Zwei=zwei\r\n"
                                         "Neu=C:\\Pfad\\x, y\r\n"
                                         "\r\n"
                                         "[B]\r\n"
                                         "Drei=-3\r\n"
                                         "\r\n"
                                         "[C]\r\n"
                                         "Text=" +
                                         kSizeWord +
                                         " \"q\"\r\n"
                                         "Leer=\r\n"
                                         "Flag=1\r\n"
                                         "Zeilen=eins  [Z]\r\n"));

    const IniFile reread(path);
    QCOMPARE(reread.ReadString("c", "text", {}), QString::fromUtf8("Größe \"q\""));
    QCOMPARE(reread.ReadString("C", "Leer", "default"), "");
    QCOMPARE(reread.ReadString("C", "Fehlt", "default"), "default");
    QCOMPARE(reread.ReadBool("C", "Flag", false), true);
    // Keys come in file order and in the spelling they were written with.
    QCOMPARE(reread.ReadSection("c"), QStringList({"Text", "Leer", "Flag", "Zeilen"}));
    QVERIFY(!reread.SectionExists("Z"));
}

void IniFileTest::erasesSectionsAndKeys()
{
    const QString path = WriteFixture("erase.ini", kHandWritten);
    IniFile ini(path);
    QVERIFY(ini.SectionExists("OTHER"));
    ini.EraseSection("other");
    ini.DeleteKey("general", "PATH");
    // Deleting a key or a section that is not there must do nothing; the comparison of bytes at
    // the end would show any effect.
    ini.DeleteKey("General", "Missing");
    ini.DeleteKey("Missing", "Name");
    QVERIFY(!ini.SectionExists("Other"));
    QVERIFY(!ini.ValueExists("General", "Path"));
    QCOMPARE(ini.ReadSection("General"), QStringList({"Name", "Empty", "Single", "Spaced", "Umlaut"}));
    QVERIFY(ini.UpdateFile());

    // Built from the original: the erased section is the last one, so everything from its header
    // on is cut, and the blank line before it remains.
    QByteArray expected = kHandWritten.left(kHandWritten.indexOf("[ Other ]"));
    expected.remove(expected.indexOf("Path="), QByteArray("Path=C:\\Daten\\a,b\r\n").size());
    QCOMPARE(FileBytes(path), expected);
}

// Where a section or a key occurs twice, the first one is read and written, also after lines and sections before
// it were deleted; names match without regard to case in every letter of the file's code page.
void IniFileTest::repeatedAndCaseFoldedNames()
{
    const QString path = WriteFixture("repeated.ini",
                                      "[Erste]\r\n"
                                      "Weg=1\r\n"
                                      "[\x8A\xC4]\r\n" // "ŠÄ"
                                      "SCHL\xDC"
                                      "SSEL=first\r\n"
                                      "\x8Cuvre=\x9C\r\n" // "Œuvre=œ"
                                      "schl\xFC"
                                      "ssel=second\r\n"
                                      "Letzter=L\r\n"
                                      "[\x9A\xE4]\r\n"
                                      "Anderer=other section\r\n");
    IniFile ini(path);
    const QString section = QString::fromUtf8("šä");
    const QString key = QString::fromUtf8("Schlüssel");
    QCOMPARE(ini.ReadString(section, key, {}), "first");
    QCOMPARE(ini.ReadString(section, QString::fromUtf8("œUVRE"), {}), QString::fromUtf8("œ"));
    // "Anderer" stands only in the second section of this name. The two are not merged, so it is
    // not found.
    QCOMPARE(ini.ReadString(section, "Anderer", "none"), "none");

    // Both deletions remove lines above the ones read next, so any remembered line position has to
    // follow.
    ini.EraseSection("ERSTE");
    ini.DeleteKey(section, QString::fromUtf8("Œuvre"));
    QCOMPARE(ini.ReadString(section, key, {}), "first");
    QCOMPARE(ini.ReadString(section, "letzter", {}), "L");
    ini.WriteString(section, key, "written");
    // The blanks keep the name from matching the existing key, so a line is added instead. Its
    // name reads back trimmed, which is why the list below holds "Letzter" twice and the first
    // one, "L", is still the one read.
    ini.WriteString(section, " Letzter ", "blanks around the name");
    ini.WriteString(section, "Neu", "new");
    QCOMPARE(ini.ReadString(section, "letzter", {}), "L");
    QCOMPARE(ini.ReadString(section, "NEU", {}), "new");
    QCOMPARE(ini.ReadSection(section), QStringList({QString::fromUtf8("SCHLÜSSEL"), QString::fromUtf8("schlüssel"),
                                                    "Letzter", "Letzter", "Neu"}));
    QVERIFY(ini.UpdateFile());

    const IniFile reread(path);
    QCOMPARE(reread.ReadString(section, key, {}), "written");
    QCOMPARE(reread.ReadString(section, "Neu", {}), "new");
    QCOMPARE(reread.ReadString(section, "Anderer", "none"), "none");
    QVERIFY(!reread.SectionExists("Erste"));
    // The section has moved to the top, its first key holds the new value, and the repeated key
    // right after it is untouched.
    QVERIFY(FileBytes(path).startsWith("[\x8A\xC4]\r\nSCHL\xDC"
                                       "SSEL=written\r\nschl\xFC"
                                       "ssel=second\r\n"));
}

void IniFileTest::failedWriteKeepsOldFile()
{
    // The temporary file gets a longer name than the folder allows, whoever runs the test.
    const QString path = WriteFixture(QString(250, u'n'), kHandWritten);
    // The name has 250 characters; where names may have 255 bytes, a temporary name with six or
    // more added characters is too long.
    IniFile ini(path);
    ini.WriteString("General", "Name", "changed");
    QString error;
    QVERIFY(!ini.UpdateFile(&error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(FileBytes(path), kHandWritten);
    // Hidden files are counted too, so a leftover temporary file would be noticed.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Text to bytes and back; every byte comes back as it went in, and every character up to U+00FF has a byte.
void IniFileTest::windows1252Text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fits"); // every character has a byte
    QTest::addColumn<QString>("readBack");

    // Holds the text as UTF-8 literals; readBack differs from text wherever the conversion to
    // bytes loses something.
    const auto row = [](const char *name, const char *text, const QByteArray &bytes, bool fits, const char *readBack) {
        QTest::newRow(name) << QString::fromUtf8(text) << bytes << fits << QString::fromUtf8(readBack);
    };
    row("letters of 0x80 to 0x9F and above", "€ŠŸä", "\x80\x8A\x9F\xE4", true, "€ŠŸä");
    // The literal is split after \xFC because the "c" that follows is a hex digit and would be
    // read as part of the escape.
    row("quotes, dash and euro", "Küche „Nord“ – €",
        "K\xFC"
        "che \x84Nord\x93 \x96 \x80",
        true, "Küche „Nord“ – €");
    // U+0080 to U+009F are their own bytes, which read back as the letters Windows-1252 puts there, or as the same
    // characters where it leaves the byte undefined: only those fit exactly.
    row("C1 controls at letters", "\u0080\u0084\u0093\u0096\u009F", "\x80\x84\x93\x96\x9F", false, "€„“–Ÿ");
    row("C1 controls at the undefined bytes", "\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D", true,
        "\u0081\u008D\u008F\u0090\u009D");
    // The emoji is two UTF-16 units but becomes one question mark, so a surrogate pair counts as
    // one character.
    row("characters without a byte", "€ – ✓ 😀", "\x80 \x96 ? ?", false, "€ – ? ?");
}

void IniFileTest::windows1252Text()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fits);
    QFETCH(QString, readBack);
    QCOMPARE(toWindows1252(text), bytes);
    // Where fits is false there must be no result at all, though toWindows1252 still gives bytes
    // for the same text.
    QCOMPARE(exactlyWindows1252(text), fits ? std::optional(bytes) : std::nullopt);
    QCOMPARE(fromWindows1252(bytes), readBack);

    // All 256 byte values, among them zero and the undefined ones, have to survive the way to text
    // and back.
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    QCOMPARE(toWindows1252(fromWindows1252(everyByte)), everyByte);
    QCOMPARE(exactlyWindows1252(fromWindows1252(everyByte)), std::optional(everyByte));
}

// UTF-8 where the bytes are valid UTF-8, each other byte its Windows-1252 character, never U+FFFD.
void IniFileTest::utf8WithWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("valid UTF-8") << QByteArray("\xC5\x81\xC3\xB3" + QByteArray("d\xC5\xBA"))
                                 << QString::fromUtf8("Łódź");
    QTest::newRow("a mark is text") << QByteArray("\xEF\xBB\xBF" + QByteArray("a")) << QString::fromUtf8("\uFEFFa");
    // \xFC cannot start a valid sequence and becomes "ü" alone; decoding then goes on, so the
    // valid pair after it is still "Ł".
    QTest::newRow("Windows-1252 letter beside UTF-8")
        << QByteArray("M\xFCller \xC5\x81") << QString::fromUtf8("Müller Ł");
    QTest::newRow("bytes 0x80 to 0x9F") << QByteArray("\x84Nord\x93 \x96 \x80") << QString::fromUtf8("„Nord“ – €");
    QTest::newRow("undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                     << QString::fromUtf8("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("continuation byte alone") << QByteArray("\xA9 \xC3\xA4") << QString::fromUtf8("© ä");
    // Only the lead byte is replaced. The "a" is not a continuation byte and must not be swallowed
    // with it.
    QTest::newRow("lead byte before a letter") << QByteArray("\xC3" + QByteArray("a")) << QString::fromUtf8("Ãa");
    QTest::newRow("two-byte sequence cut at the end") << QByteArray("ab\xC3") << QString::fromUtf8("abÃ");
    // The valid "ä" stays, while the three bytes of the unfinished sequence become one letter
    // each.
    QTest::newRow("four-byte sequence cut at the end")
        << QByteArray("\xC3\xA4\xF0\x9F\x98") << QString::fromUtf8("äðŸ˜");
    // These bytes would spell "/" (0x2F) in two bytes where one suffices; UTF-8 forbids such
    // longer forms, so they count as single letters.
    QTest::newRow("overlong two bytes") << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯");
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << QString::fromUtf8("à€¯");
    QTest::newRow("overlong four bytes") << QByteArray("\xF0\x8F\xBF\xBF") << QString::fromUtf8("ð\u008F¿¿");
    // Decoded, this would be U+D800, a surrogate, which UTF-8 does not allow.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf8("í\u00A0€");
    // Decoded, this would be U+110000, one past the last code point; the row with \xF4\x8F\xBF\xBF
    // checks that the last one itself is accepted.
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QString::fromUtf8("ô\u0090€€");
    QTest::newRow("lead byte beyond F4") << QByteArray("\xF5\x80\x80\x80") << QString::fromUtf8("õ€€€");
    QTest::newRow("valid four bytes beside an invalid byte")
        << QByteArray("\xFC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF") << QString::fromUtf8("ü 😀 \U0010FFFF");
    // A U+FFFD that is really in the file is kept as text. The other two are the code points on
    // either side of the surrogate range.
    QTest::newRow("highest three bytes beside an invalid byte")
        << QByteArray("\xFC \xEF\xBF\xBD\xEE\x80\x80\xED\x9F\xBF") << QString::fromUtf8("ü \uFFFD\uE000\uD7FF");
}

void IniFileTest::utf8WithWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fromUtf8WithWindows1252(bytes), text);
}

// A value comes back as it was written, and a file stays Windows-1252, byte for byte, as long as its text fits.
void IniFileTest::roundTripsEveryValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line"); // as the file holds it
    QTest::addColumn<bool>("utf8");

    const auto row = [](const char *name, const char *value, const char *line, bool utf8 = false) {
        QTest::newRow(name) << QString::fromUtf8(value) << QString::fromUtf8(line) << utf8;
    };
    row("Windows-1252 letters", "Größe € Œ – ‰", "Value=Größe € Œ – ‰");
    row("Polish letters", "Łódź, żółć", "Value=Łódź, żółć", true);
    row("Cyrillic letters", "Привет, мир", "Value=Привет, мир", true);
    row("outside the BMP", "Halle 😀", "Value=Halle 😀", true);
    // Reading trims blanks, so a value with outer blanks is written in double quotes.
    row("leading and trailing blanks", "  Halle 3 ", "Value=\"  Halle 3 \"");
    row("a tab before", "\tHalle", "Value=\"\tHalle\"");
    row("only blanks", "   ", "Value=\"   \"");
    // Reading strips one matching pair of quotes, so a value that has such a pair gets another
    // around it; unprotected, 'Halle 3' would come back as Halle 3.
    row("single quotes around", "'Halle 3'", "Value=\"'Halle 3'\"");
    row("double quotes around", "\"Halle 3\"", "Value=\"\"Halle 3\"\"");
    // The two ends do not match, so nothing would be stripped and no extra quotes are needed.
    row("quotes of two kinds", "'Halle 3\"", "Value='Halle 3\"");
    // A single character cannot be both ends of a pair, so it is written bare and read back whole.
    row("a lone quote", "\"", "Value=\"");
    row("quotes inside", "Halle \"3\" Süd", "Value=Halle \"3\" Süd");
    row("empty", "", "Value=");
}

void IniFileTest::roundTripsEveryValue()
{
    QFETCH(QString, value);
    QFETCH(QString, line);
    QFETCH(bool, utf8);
    // The umlauts in the comment and in the old value make the file recognisably Windows-1252, and
    // the blanks around the old value show whether untouched lines are kept.
    const QString text = QString::fromUtf8("; Größe\r\n[A]\r\nOld=  Größe  \r\n");
    const QString path = WriteFixture("values.ini", toWindows1252(text));
    IniFile ini(path);
    ini.WriteString("A", "Value", value);
    QCOMPARE(ini.ReadString("A", "Value", "default"), value);
    QVERIFY(ini.UpdateFile());

    const QString written = text + line + "\r\n";
    // One value that does not fit turns the whole file into UTF-8 with the mark, older lines
    // included; a file is never of two encodings.
    const QByteArray expected = utf8 ? "\xEF\xBB\xBF" + written.toUtf8() : toWindows1252(written);
    QCOMPARE(FileBytes(path), expected);
    const IniFile reread(path);
    QCOMPARE(reread.ReadString("A", "Value", "default"), value);
    QCOMPARE(reread.ReadString("A", "Old", "default"), QString::fromUtf8("Größe"));
    // Saving without a change must give the same bytes again.
    QVERIFY(reread.UpdateFile());
    QCOMPARE(FileBytes(path), expected);
}

// A file that begins with the UTF-8 byte-order mark, as editors save it: its first section is found, its letters
// read as UTF-8, and it stays UTF-8 with the mark when written, even when all its text would fit Windows-1252.
void IniFileTest::utf8MarkIsReadAndKept()
{
    const QByteArray marked =
        "\xEF\xBB\xBF[Seriennummern]\r\n11601=57\r\nName=" + QString::fromUtf8("Größe").toUtf8() + "\r\n";
    const QString path = WriteFixture("marked.ini", marked);
    IniFile ini(path);
    // Had the mark been left in the text, it would stand before the bracket and the section would
    // not be found.
    QCOMPARE(ini.SectionCount("seriennummern"), 1);
    QCOMPARE(ini.ReadInteger("Seriennummern", "11601", 0), 57);
    QCOMPARE(ini.ReadString("Seriennummern", "Name", {}), QString::fromUtf8("Größe"));
    QVERIFY(ini.UpdateFile());
    QCOMPARE(FileBytes(path), marked);

    ini.WriteInteger("Seriennummern", "11601", 58);
    QVERIFY(ini.UpdateFile());
    QByteArray changed = marked;
    // "57" occurs once in the file, so only the changed value differs and the mark stays.
    changed.replace("57", "58");
    QCOMPARE(FileBytes(path), changed);

    // Only a mark at the very start is one: elsewhere it is text, here a character before the section's bracket in a
    // file that is UTF-8 without the mark.
    const QString unmarked = WriteFixture("unmarked.ini", "\r\n\xEF\xBB\xBF[Seriennummern]\r\n11601=57\r\n");
    QCOMPARE(IniFile(unmarked).SectionCount("Seriennummern"), 0);
}

// The encoding a file came in is the one it is written in; exact bytes before and after a value is written.
void IniFileTest::encodingRoundTrips_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("readKey"); // a key of section A untouched by the write
    QTest::addColumn<QString>("readValue");
    QTest::addColumn<QString>("key"); // written into section A
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // The first key and value are read before the write, to show the encoding was recognised; the
    // second pair is then written.
    const auto row = [](const char *name, const QByteArray &before, const char *readKey, const char *readValue,
                        const char *key, const char *value, const QByteArray &after) {
        QTest::newRow(name) << before << QString(readKey) << QString::fromUtf8(readValue) << QString(key)
                            << QString::fromUtf8(value) << after;
    };
    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray lodz = "\xC5\x81\xC3\xB3"
                            "d\xC5\xBA";              // "Łódź" in UTF-8
    const QByteArray dvorak = "Dvo\xC5\x99\xC3\xA1k"; // "Dvořák" in UTF-8
    // Not valid UTF-8, and it also holds the five bytes Windows-1252 leaves undefined, which must
    // be carried through unchanged.
    const QByteArray windows = "[A]\r\nName=\x84Nord\x93 \x96 \x80\r\nRaw=\x81\x8D\x8F\x90\x9D\r\nZahl=1\r\n";

    // Added by another program: "ü", "„" and "“" in Windows-1252, and a byte it leaves undefined.
    row("marked, with Windows-1252 bytes", mark + "[A]\r\nName=M\xFCller \x84" + "D\x93\r\nRaw=\x81\r\n", "Name",
        "Müller „D“", "Ort", "Łódź",
        mark + "[A]\r\nName=M\xC3\xBCller \xE2\x80\x9E" + "D\xE2\x80\x9C\r\nRaw=\xC2\x81\r\nOrt=" + lodz + "\r\n");
    // Without a mark the file is taken as UTF-8 because its bytes are valid as such, and it is
    // saved without gaining a mark.
    row("UTF-8 without mark, value outside Windows-1252",
        "[A]\r\nOrt=" + lodz + "\r\n; Kommentar \xC3\xA4\r\nZahl=1\r\n", "Ort", "Łódź", "Name", "Dvořák",
        "[A]\r\nOrt=" + lodz + "\r\n; Kommentar \xC3\xA4\r\nZahl=1\r\nName=" + dvorak + "\r\n");
    // "Köln" would fit Windows-1252, but the file is UTF-8 already, so "ö" is written as two
    // bytes.
    row("UTF-8 without mark, value inside Windows-1252", "[A]\r\nOrt=" + lodz + "\r\n", "Ort", "Łódź", "Name", "Köln",
        "[A]\r\nOrt=" + lodz + "\r\nName=K\xC3\xB6ln\r\n");
    row("Windows-1252 with 0x80 to 0x9F and the undefined bytes", windows, "Name", "„Nord“ – €", "Zahl", "2",
        QByteArray(windows).replace("Zahl=1", "Zahl=2"));
    // Existing lines are converted with the new one: the single byte \x84 becomes the three bytes
    // \xE2\x80\x9E.
    row("Windows-1252, value outside it", windows, "Name", "„Nord“ – €", "Name2", "Dvořák",
        mark + "[A]\r\nName=\xE2\x80\x9ENord\xE2\x80\x9C \xE2\x80\x93 \xE2\x82\xAC\r\n" +
            "Raw=\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\r\nZahl=1\r\nName2=" + dvorak + "\r\n");
    // Pure ASCII is the same in both encodings, so the value written decides: one that fits makes
    // the file Windows-1252, the next row's makes it UTF-8 with the mark.
    row("pure ASCII, value inside Windows-1252", "[A]\r\nZahl=1\r\n", "Zahl", "1", "Name", "Müller „D“",
        QByteArray("[A]\r\nZahl=1\r\nName=M\xFCller \x84") + "D\x93\r\n");
    row("pure ASCII, value outside Windows-1252", "[A]\r\nZahl=1\r\n", "Zahl", "1", "Ort", "Łódź",
        mark + "[A]\r\nZahl=1\r\nOrt=" + lodz + "\r\n");
    // An older version read replies as Latin-1, so its UTF-8 files can hold U+0080 to U+009F: written into a
    // Windows-1252 file as their bytes they would read back as "–" and "€".
    row("Windows-1252, value with C1 controls", windows, "Name", "„Nord“ – €", "Name2", "\u0096\u0080",
        mark + "[A]\r\nName=\xE2\x80\x9ENord\xE2\x80\x9C \xE2\x80\x93 \xE2\x82\xAC\r\n" +
            "Raw=\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\r\nZahl=1\r\nName2=\xC2\x96\xC2\x80\r\n");
    // Its Windows-1252 bytes would be valid UTF-8 and read back as "ä": the text is written as UTF-8 with the mark.
    row("Windows-1252 whose bytes turn into UTF-8", "[A]\r\nName=M\xFCller\r\nZahl=1\r\n", "Zahl", "1", "Name", "Ã¤",
        mark + "[A]\r\nName=\xC3\x83\xC2\xA4\r\nZahl=1\r\n");
}

void IniFileTest::encodingRoundTrips()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, readKey);
    QFETCH(QString, readValue);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const QString path = WriteFixture("encoding.ini", before);
    IniFile ini(path);
    // Checked before writing, so a wrong reading is not mistaken for a wrong conversion on saving.
    QCOMPARE(ini.ReadString("A", readKey, "default"), readValue);
    ini.WriteString("A", key, value);
    QString error;
    QVERIFY2(ini.UpdateFile(&error), qPrintable(error));
    QCOMPARE(FileBytes(path), after);

    // Read back, the text is the same, and a file written again unchanged keeps its bytes.
    IniFile reread(path);
    QCOMPARE(reread.ReadString("A", readKey, "default"), readValue);
    QCOMPARE(reread.ReadString("A", key, "default"), value);
    QVERIFY(reread.UpdateFile());
    QCOMPARE(FileBytes(path), after);
}

// Clear forgets how the file was read: what is written then is a new file, Windows-1252 where it fits.
void IniFileTest::clearForgetsTheEncoding()
{
    // One file is UTF-8 by its mark, the other only by its bytes; both ways of recognising it have
    // to be forgotten.
    for (const QByteArray &bytes :
         {QByteArray("\xEF\xBB\xBF[A]\r\nZahl=1\r\n"), QByteArray("[A]\r\nOrt=K\xC3\xB6ln\r\n")}) {
        const QString path = WriteFixture("cleared.ini", bytes);
        IniFile ini(path);
        ini.Clear();
        // The "ü" is needed: with ASCII text alone, the file without a mark would come out the
        // same in either encoding.
        ini.WriteString("A", "Name", QString::fromUtf8("Müller"));
        QVERIFY(ini.UpdateFile());
        QCOMPARE(FileBytes(path), QByteArray("[A]\r\nName=M\xFCller\r\n"));
    }
}

// Creates a QCoreApplication only, so the test needs no display; widgets could not be used here.
QTEST_GUILESS_MAIN(IniFileTest)
#include "ini_file_test.moc"
