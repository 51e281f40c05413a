/*
 * Checks, without a server, how lines of an FTP listing become entries and how these are compared
 * with the program folder to decide which updates to offer. ClassifyFirmwareLine and
 * ParseFileEntry get listing lines directly. For the offer, LocalUpdateFiles reads a temporary
 * program folder, UpdateOffer compares the result with a made-up server list, and the line
 * functions turn entries into display text. Times are written as UTC while the process runs in
 * Berlin time, so a mix-up of the two shows. The time zone is set once for all tests; the default
 * locale is put back after each row.
 */
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <ctime>

#include "services/ftp_listing.h"
#include "services/update_comparison.h"

namespace {

// The endings that ClassifyFirmwareLine accepts, without the dot and in lower case; FW.BIN is not
// matched by bin.
const QStringList Extensions{"zip", "txt", "bin", "bin1"};

QDateTime Utc(const QString &text)
{
    // Takes exactly 14 digits: 20240501100000 is split into 20240501 and 100000, giving 1 May
    // 2024, 10:00:00 UTC.
    return QDateTime(QDate::fromString(text.left(8), "yyyyMMdd"), QTime::fromString(text.mid(8, 6), "HHmmss"),
                     QTimeZone::utc());
}

// "name@yyyyMMddHHmmss" (UTC) into a server entry.
FtpFileEntry ServerFile(const QString &spec)
{
    const QStringList parts = spec.split(u'@');
    // The size is fixed at 1, the same as the one byte CreateLocalFiles writes, so only name and
    // time can make the two sides differ.
    return {parts[0], Utc(parts[1]), 1};
}

// Creates "folder/name@yyyyMMddHHmmss" files (folder "." for the program folder) with that modification time.
void CreateLocalFiles(const QString &programDir, const QStringList &specs)
{
    for (const QString &spec : specs) {
        const QStringList parts = spec.split(u'@');
        const QString path = QDir(programDir).filePath(parts[0]);
        // Names such as Dateien/texte.ini need their sub-folder first, since opening a file for
        // writing does not create it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        // Written out first, or the close would give the file the time of now.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(Utc(parts[1]), QFileDevice::FileModificationTime));
    }
}

// Keeps the order of the list, so comparisons with the expected names check the order as well.
QStringList Names(const QList<FtpFileEntry> &files)
{
    QStringList names;
    for (const FtpFileEntry &file : files)
        names << file.Name;
    return names;
}

} // namespace

class FtpRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firmwareLines_data();
    void firmwareLines();
    void fileEntries_data();
    void fileEntries();
    void offer_data();
    void offer();
    void offerRule_data();
    void offerRule();
    void listLines();
};

void FtpRulesTest::initTestCase()
{
    // Local times with a change to summer time; comparisons must not depend on it.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take up the TZ value set above. This has to happen before the first
    // conversion to local time.
    tzset();
}

void FtpRulesTest::cleanup()
{
    // Runs after every data row. The offer and listLines tests change the default locale, which is
    // global to the process and would otherwise carry over.
    QLocale::setDefault(QLocale::c());
}

// The name starts after the first blank and everything before it is facts, so a second blank
// belongs to the name and a line without one is skipped. Files must contain a known extension,
// folders need none. Names with path separators, two dots in a row or control characters are
// refused for both.
void FtpRulesTest::firmwareLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind"); // 0 skipped, 1 folder, 2 file
    QTest::addColumn<QString>("name");

    const QString facts = "modify=20240101120000;perm=el;unique=801g1;unix.mode=0755;";
    QTest::newRow("folder") << "type=dir;" + facts + " v1.24" << 1 << "v1.24";
    QTest::newRow("folder, capital fact") << "Type=dir;" + facts + " Old" << 1 << "Old";
    QTest::newRow("own folder") << "type=cdir;" + facts + " /daten/firmware_stable" << 0 << "";
    QTest::newRow("parent folder") << "type=pdir;" + facts + " /daten" << 0 << "";
    QTest::newRow("bin1") << "type=file;size=65536;" + facts + " fw_1_24.bin1" << 2 << "fw_1_24.bin1";
    QTest::newRow("bin") << "type=file;size=1; fw.bin" << 2 << "fw.bin";
    QTest::newRow("capital fact file") << "Type=file;size=1; fw.bin" << 2 << "fw.bin";
    QTest::newRow("zip") << "type=file;size=1; pack.zip" << 2 << "pack.zip";
    QTest::newRow("txt") << "type=file;size=1; readme.txt" << 2 << "readme.txt";
    QTest::newRow("capital extension") << "type=file;size=1; FW.BIN" << 0 << "";
    QTest::newRow("other kind") << "type=file;size=1; photo.png" << 0 << "";
    // The extension may stand anywhere in the name, and longer endings that begin with it pass
    // too: .bin is found in x.bin.old and in x.binary.
    QTest::newRow("extension inside") << "type=file;size=1; x.bin.old" << 2 << "x.bin.old";
    QTest::newRow("longer ending") << "type=file;size=1; x.binary" << 2 << "x.binary";
    QTest::newRow("leading blank kept") << "type=file;size=1;  blank.bin" << 2 << " blank.bin";
    QTest::newRow("no name") << "type=file;size=1;x.bin" << 0 << "";
    // The 304 characters are cut to 255, which removes .bin, yet the line still counts as a file:
    // the extension is looked for in the name before the cut.
    QTest::newRow("name cut at 255") << "type=file;size=1; " + QString(300, u'a') + ".bin" << 2 << QString(255, u'a');
    QTest::newRow("parent in name") << "type=file;size=1; ../../x.bin" << 0 << "";
    QTest::newRow("slash in name") << "type=dir;size=1; a/b" << 0 << "";
    QTest::newRow("backslash in name") << "type=file;size=1; a\\b.bin" << 0 << "";
    QTest::newRow("two dots in name") << "type=dir; fw..old" << 0 << "";
    // Only the types file and dir are taken; the server's type for a link is neither.
    QTest::newRow("symbolic link") << "type=OS.unix=slink:/x;size=1; link.bin" << 0 << "";
    // A NUL would cut the stored name short; other control characters make names that look alike.
    QTest::newRow("NUL in name") << QString::fromUtf8("type=file;size=1; velantor\0.old.bin", 35) << 0 << "";
    QTest::newRow("tab in folder name") << "type=dir; v1.24\told" << 0 << "";
    QTest::newRow("carriage return in name") << "type=file;size=1; fw\r.bin" << 0 << "";
    QTest::newRow("delete in name") << "type=file;size=1; fw\x7f.bin" << 0 << "";
    // Built from a QChar because a lone byte 0x85 in the literal would not be valid UTF-8.
    QTest::newRow("C1 control in name") << "type=file;size=1; fw" + QString(QChar(0x85)) + ".bin" << 0 << "";
    QTest::newRow("umlaut kept") << "type=file;size=1; f\u00fcr.bin" << 2 << "f\u00fcr.bin";
}

void FtpRulesTest::firmwareLines()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QString, name);
    const FirmwareListEntry entry = ClassifyFirmwareLine(line, Extensions);
    // Compared as a number, so the order of the values in the entry's enum must stay skipped,
    // folder, file.
    QCOMPARE(int(entry.EntryKind), kind);
    QCOMPARE(entry.Name, name);
}

// The facts may come in any order and in any case. Unlike in the firmware lines, no extension is
// required. A missing size is reported as -1 and a missing time as an invalid QDateTime, and both
// still count as a file.
void FtpRulesTest::fileEntries_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<qint64>("size");

    QTest::newRow("file") << "modify=20240131235959;perm=r;size=12;type=file;unique=fe0; Logo.jpg" << true << "Logo.jpg"
                          << Utc("20240131235959") << qint64(12);
    QTest::newRow("facts in any case") << "Type=File;Size=7;Modify=20240301000000; a b.pdf" << true << "a b.pdf"
                                       << Utc("20240301000000") << qint64(7);
    // The fraction is dropped, not rounded: 23:59:59.875 stays 23:59:59 instead of moving on to
    // the next day.
    QTest::newRow("fractions of a second")
        << "type=file;modify=20240131235959.875; x" << true << "x" << Utc("20240131235959") << qint64(-1);
    QTest::newRow("no time") << "type=file;size=3; y" << true << "y" << QDateTime() << qint64(3);
    // On 31 March 2024 Berlin clocks jump from 2:00 to 3:00, so 2:30 does not exist there. As UTC
    // it is an ordinary time and must come through unchanged.
    QTest::newRow("hour a summer-time change skips")
        << "type=file;modify=20240331023000; z" << true << "z" << Utc("20240331023000") << qint64(-1);
    QTest::newRow("folder") << "type=dir;modify=20240131235959; Bilder" << false << "" << QDateTime() << qint64(-1);
    QTest::newRow("path in name") << "type=file;size=1; ../velantor" << false << "" << QDateTime() << qint64(-1);
    // The length of 31 bytes is given because the text would otherwise end at the NUL and the name
    // would look like a plain velantor.
    QTest::newRow("NUL in name") << QString::fromUtf8("type=file;size=1; velantor\0.old", 31) << false << ""
                                 << QDateTime() << qint64(-1);
    QTest::newRow("line feed in name") << "type=file;size=1; velantor\n.old" << false << "" << QDateTime()
                                       << qint64(-1);
    QTest::newRow("no facts") << "garbage" << false << "" << QDateTime() << qint64(-1);
}

void FtpRulesTest::fileEntries()
{
    QFETCH(QString, line);
    QFETCH(bool, isFile);
    QFETCH(QString, name);
    QFETCH(QDateTime, modified);
    QFETCH(qint64, size);
    const std::optional<FtpFileEntry> entry = ParseFileEntry(line);
    QCOMPARE(entry.has_value(), isFile);
    // Lines that are not a file have no entry to look into; the remaining columns of such rows
    // only fill the table.
    if (!entry)
        return;
    QCOMPARE(entry->Name, name);
    QCOMPARE(entry->Modified, modified);
    // Held as UTC, not as the local time (Berlin here) of that instant.
    if (modified.isValid())
        QCOMPARE(entry->Modified.offsetFromUtc(), 0);
    QCOMPARE(entry->Size, size);
}

// A server file is offered when the program folder lacks it or its time differs, in either
// direction, once seconds are ignored. Files that exist only locally are never offered. The
// updater is added when something else is offered, but does not make an offer by itself.
void FtpRulesTest::offer_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("local");  // folder/name@UTC time
    QTest::addColumn<QStringList>("server"); // name@UTC time
    QTest::addColumn<QStringList>("offered");

    // Present in most rows because a missing English document is compared through a placeholder
    // time, which would mix a second rule into the row.
    const QStringList english{"Dateien/help_en.pdf@20240101000000", "Dateien/doku_en.pdf@20240101000000",
                              "Dateien/parameter_en.pdf@20240101000000"};
    const auto local = [&english](const QStringList &files) { return english + files; };
    const QStringList updater{"VelantorUpdater.exe@20240501100000"};

    QTest::newRow("equal") << "de_DE" << local({"velantor@20240501100000"})
                           << QStringList{"velantor@20240501100000"} + updater << QStringList();
    // 10:00:05 and 10:00:59 fall into the same minute and count as equal, although they are 54
    // seconds apart.
    QTest::newRow("seconds only") << "de_DE" << local({"Bilder/Logo.jpg@20240501100005"})
                                  << QStringList{"Logo.jpg@20240501100059"} + updater << QStringList();
    // Only one second lies between 10:00:59 and 10:01:00, but the minute differs, so the file is
    // offered.
    QTest::newRow("one minute newer") << "de_DE" << local({"Dateien/texte.ini@20240501100059"})
                                      << QStringList{"texte.ini@20240501100100"} + updater
                                      << QStringList{"texte.ini", "VelantorUpdater.exe"};
    QTest::newRow("one minute older") << "de_DE" << local({"Dateien/texte.ini@20240501100100"})
                                      << QStringList{"texte.ini@20240501100000"} + updater
                                      << QStringList{"texte.ini", "VelantorUpdater.exe"};
    QTest::newRow("missing, anywhere in the list")
        << "de_DE" << local({"velantor@20240501100000"})
        << QStringList{"new.csv@20240501100000", "velantor@20240501100000"} + updater
        << QStringList{"new.csv", "VelantorUpdater.exe"};
    // Names are compared with their case: Logo.jpg in the folder does not stand for logo.jpg on
    // the server.
    QTest::newRow("case differs") << "de_DE" << local({"Bilder/Logo.jpg@20240501100000"})
                                  << QStringList{"logo.jpg@20240501100000"} + updater
                                  << QStringList{"logo.jpg", "VelantorUpdater.exe"};
    QTest::newRow("updater only") << "de_DE" << local({}) << updater << QStringList();
    // The missing help_en.pdf is newer on the server than its placeholder and is offered. The
    // server's doku_en.pdf has exactly the placeholder's time and is not.
    QTest::newRow("English documents missing")
        << "de_DE" << QStringList{"velantor@20240501100000"}
        << QStringList{"help_en.pdf@20240101000000", "doku_en.pdf@20181231230000"} + updater
        << QStringList{"help_en.pdf", "VelantorUpdater.exe"};
    // 1 January 2019 0:00 in Berlin is 31 December 2018 23:00 UTC: the placeholder's own time is not offered.
    QTest::newRow("English document at the placeholder's time")
        << "de_DE" << QStringList()
        << QStringList{"parameter_en.pdf@20181231230000", "velantor@20240101000000"} + updater
        << QStringList{"velantor", "VelantorUpdater.exe"};
    // 2:30 local time does not exist on that day; 1:30 UTC is 3:30 summer time.
    QTest::newRow("summer-time change") << "de_DE" << local({"velantor@20240331013000"})
                                        << QStringList{"velantor@20240331013000"} + updater << QStringList();
    // 0:30 UTC is 1:30 in Berlin and 1:30 UTC is already 3:30 summer time. The files are a real
    // hour apart and must not pass as equal.
    QTest::newRow("an hour off across the change")
        << "de_DE" << local({"velantor@20240331003000"}) << QStringList{"velantor@20240331013000"} + updater
        << QStringList{"velantor", "VelantorUpdater.exe"};
    QTest::newRow("another locale, equal") << "en_US" << local({"velantor@20240501100005"})
                                           << QStringList{"velantor@20240501100000"} + updater << QStringList();
    QTest::newRow("another locale, newer")
        << "en_US" << local({"velantor@20240501100000"}) << QStringList{"velantor@20240501110000"} + updater
        << QStringList{"velantor", "VelantorUpdater.exe"};
}

void FtpRulesTest::offer()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, local);
    QFETCH(QStringList, server);
    QFETCH(QStringList, offered);
    // Set before the comparison, so that the rows show the result to be the same whatever date
    // format the locale uses.
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir programDir;
    CreateLocalFiles(programDir.path() + '/', local);
    QList<FtpFileEntry> serverFiles;
    for (const QString &spec : server)
        serverFiles << ServerFile(spec);

    bool unreadable = false;
    const QList<FtpFileEntry> mine = LocalUpdateFiles(programDir.path() + '/', &unreadable);
    QVERIFY(!unreadable);
    // The last argument is false because no updater of the program's own is named in the settings;
    // offerRule covers the other case.
    QCOMPARE(Names(UpdateOffer(serverFiles, mine, false)), offered);
}

// Two rules meet here. The server's updater joins an offer but never forms one alone. A single
// changed file with no updater from either side is held back, while two changed files are offered
// even then.
void FtpRulesTest::offerRule_data()
{
    QTest::addColumn<bool>("serverUpdater");
    QTest::addColumn<bool>("localUpdater"); // the settings name an updater of the program's own
    QTest::addColumn<int>("changed");       // files that differ from the program folder
    QTest::addColumn<QStringList>("offered");

    const QString updater = UpdaterFileName;
    QTest::newRow("updater from the server, one file") << true << false << 1 << QStringList{"a.bin", updater};
    QTest::newRow("updater from the server, two files") << true << false << 2 << QStringList{"a.bin", "b.bin", updater};
    QTest::newRow("updater from the server, nothing changed") << true << false << 0 << QStringList();
    // A single file and no updater to install it.
    QTest::newRow("no updater, one file") << false << false << 1 << QStringList();
    QTest::newRow("no updater, two files") << false << false << 2 << QStringList{"a.bin", "b.bin"};
    QTest::newRow("no updater, nothing changed") << false << false << 0 << QStringList();
    QTest::newRow("own updater, one file") << false << true << 1 << QStringList{"a.bin"};
    QTest::newRow("own updater, two files") << false << true << 2 << QStringList{"a.bin", "b.bin"};
    QTest::newRow("own updater, nothing changed") << false << true << 0 << QStringList();
    QTest::newRow("both updaters, one file") << true << true << 1 << QStringList{"a.bin", updater};
    QTest::newRow("both updaters, nothing changed") << true << true << 0 << QStringList();
}

void FtpRulesTest::offerRule()
{
    QFETCH(bool, serverUpdater);
    QFETCH(bool, localUpdater);
    QFETCH(int, changed);
    QFETCH(QStringList, offered);
    const QDateTime old = Utc("20240101120000");
    const QDateTime newer = Utc("20240501120000");
    QTemporaryDir programDir;
    // The folder is empty, so this gives just the standing rows for the updater and the English
    // documents. The null pointer means that the unreadable flag is not wanted.
    QList<FtpFileEntry> local = LocalUpdateFiles(programDir.path() + '/', nullptr);
    QList<FtpFileEntry> server;
    for (const char *name : {"a.bin", "b.bin", "c.bin"}) {
        local.append({name, old, 1});
        // The size of the server list before the append serves as the index: with changed at 2,
        // a.bin and b.bin get the newer time and c.bin keeps the old one.
        server.append({name, server.size() < changed ? newer : old, 1});
    }
    if (serverUpdater)
        server.append({UpdaterFileName, newer, 1});
    QCOMPARE(Names(UpdateOffer(server, local, localUpdater)), offered);
}

void FtpRulesTest::listLines()
{
    QLocale::setDefault(QLocale("de_DE"));
    // Display uses local time: in July Berlin is two hours ahead of UTC, so 10:00:05 becomes
    // 12:00:05.
    QCOMPARE(UpdateListLine({"a.bin", Utc("20240701100005"), 123}), "a.bin | 01.07.2024 12:00:05 | 123");
    // Exactly midnight local time shows the date alone.
    QCOMPARE(UpdateListLine({"b.bin", Utc("20240701220000"), 5}), "b.bin | 02.07.2024 | 5");
    // In January the shift is one hour, 9:30 to 10:30. The line for an offer leaves out the size.
    QCOMPARE(UpdateOfferLine({"c.pdf", Utc("20240115093000"), 9}), "c.pdf | 15.01.2024 10:30:00");

    QTemporaryDir programDir;
    const QList<FtpFileEntry> local = LocalUpdateFiles(programDir.path() + '/', nullptr);
    QStringList rows;
    for (const FtpFileEntry &file : local)
        rows << UpdateListLine(file);
    // An empty program folder still lists four rows. The updater has neither time nor size, which
    // leaves its row open after the bar. The English documents carry their placeholder, midnight
    // on 1 January 2019 local time, and so show the date alone with size 0.
    QCOMPARE(rows, QStringList({"VelantorUpdater.exe | ", "help_en.pdf | 01.01.2019 | 0",
                                "doku_en.pdf | 01.01.2019 | 0", "parameter_en.pdf | 01.01.2019 | 0"}));
}

// No widgets are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(FtpRulesTest)
#include "ftp_rules_test.moc"
