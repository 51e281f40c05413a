#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include <sys/file.h>

#include "file_size_limit.h"
#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "projects/protocol_pdf_file.h"
#include "projects/protocol_progress.h"
#include "recording/chart_window.h"
#include "recording/record_file.h"
#include "services/service_accounts.h"
#include "test_files.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

namespace {

// A writer that replaces the file at path with new content larger than the disk takes; the reason it gives, as far
// as it gives one ("" when it only fails).
using Writer = std::function<QString(const QString &path)>;

// A settings file as a station keeps it, larger than the full disk takes and smaller than a write buffer, so that
// every byte of its new version waits in the buffer until the last flush.
QByteArray SettingsFile()
{
    QStringList lines{"[SETTING]"};
    for (int key = 0; key < 40; ++key)
        lines << QStringLiteral("Key%1=value of setting %1").arg(key);
    return IniBytes(lines);
}

QString NoteShown()
{
    return Form7->Shown.isEmpty() ? QString() : Form7->Shown.constLast().Text;
}

} // namespace

// A full disk never replaces a good file with a cut-off copy: every whole-file writer leaves the earlier file byte for
// byte, leaves nothing beside it, and tells the system's reason. Record files, which grow by lines, lose only the part
// of a line that their own write left.
class FullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeFileWriters_keepTheEarlierFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("told"); // the text that tells the failure, with %1 for the path

        QTest::newRow("ini file") << Writer([](const QString &path) {
            IniFile ini(path);
            ini.WriteString("SETTING", "Key0", "changed");
            QString reason;
            return ini.UpdateFile(&reason) ? QString() : reason;
        }) << "%1 could not be written: File too large";
        QTest::newRow("saved list") << Writer([](const QString &path) {
            Form1->SaveDialog1 = [path](const SaveFileRequest &) { return path; };
            SaveLinesAs({}, QStringList(30, "a line of the device list"));
            return NoteShown();
        }) << "THE FILE COULD NOT BE SAVED:\n%1\nFile too large";
        QTest::newRow("chart bitmap") << Writer([](const QString &path) {
            Form1->SaveDialog1 = [path](const SaveFileRequest &) { return path; };
            Form7->ScriptAnswers({TForm7::AnswerYes}); // FILE OVERRIDE?
            Form16->MenuItem4Click();
            return NoteShown();
        }) << "THE FILE COULD NOT BE SAVED:\n%1\nFile too large";
        QTest::newRow("protocol PDF") << Writer([](const QString &path) {
            const bool written =
                WriteProtocolPdf(Form1->ProgramDir + "Dateien/Vorlage.html", path, QString(), ProtocolProgress());
            return written ? QStringLiteral("written") : QString();
        }) << QString();
    }
    void wholeFileWriters_keepTheEarlierFile()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, told);
        TestWindows windows;
        const QString folder = windows.DocumentsDir() + "/saved";
        const QString path = folder + "/file";
        const QByteArray earlier = SettingsFile();
        WriteBytes(path, earlier);

        QString reason;
        {
            const FileSizeLimit full(300);
            QVERIFY(full.Set);
            reason = writer(path);
        }
        QCOMPARE(FileBytes(path), earlier);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
        QCOMPARE(reason, told.isEmpty() ? told : told.arg(QDir::toNativeSeparators(path)));
    }

    // The accounts file is made from a template at first use; one cut short would stay and never be made again.
    void accountsTemplate_isNotLeftCutShort()
    {
        const QTemporaryDir intern;
        const QString path = ServiceAccounts::FilePath(intern.path());
        {
            const FileSizeLimit full(100);
            QVERIFY(full.Set);
            ServiceAccounts::Load(intern.path());
        }
        QVERIFY(!QFile::exists(path));
        ServiceAccounts::Load(intern.path());
        QVERIFY(FileBytes(path).endsWith("CaFile=\r\n"));
    }

    // A second instance recording into the same file appends while this write waits: a write that then fails on a
    // full disk cuts back its own part line, never the other's lines.
    void recordFile_cutsOnlyItsOwnBytes()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("record.csv");
        WriteBytes(path, "Datum;Uhrzeit;Daten;\r\nfirst;\r\n");

        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        QCOMPARE(::flock(other.handle(), LOCK_EX), 0);
        const QByteArray othersLine = "the other instance's line;\r\n";
        const FileSizeLimit full(path, othersLine.size() + 5);
        QVERIFY(full.Set);
        bool appended = true;
        QString reason;
        QThread *writer = QThread::create(
            [&] { appended = RecordFile::Append(path, "header\r\n", "this instance's line;\r\n", &reason); });
        writer->start();
        // The write waits for the lock; meanwhile the other instance appends.
        QVERIFY(!writer->wait(100));
        QCOMPARE(other.write(othersLine), othersLine.size());
        ::flock(other.handle(), LOCK_UN);
        QVERIFY(writer->wait(10000));
        delete writer;

        QVERIFY(!appended);
        QCOMPARE(reason, QString("File too large"));
        QCOMPARE(FileBytes(path), "Datum;Uhrzeit;Daten;\r\nfirst;\r\n" + othersLine);
    }
};

QTEST_MAIN(FullDiskTest)
#include "full_disk_test.moc"
