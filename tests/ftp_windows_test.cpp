#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QWindow>
#include <optional>

#include "control_text.h"
#include "file_size_limit.h"
#include "ftp_test_server.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "services/firmware_download_window.h"
#include "services/ftp_connection.h"
#include "services/self_update_window.h"
#include "services/service_accounts.h"
#include "services/terms_window.h"
#include "services/update_comparison.h"
#include "test_certificate.h"
#include "test_files.h"
#include "test_windows.h"
#include "workbench/data_debug_page.h"
#include "workbench/home_page.h"
#include "workbench/main_window.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

namespace {

const QString User = "fwdownload";
const QString Password = "Q7rT2xLm9Vb4Kp8Z";
const QString WrongPassword = "Wrong-Password-1";
const QString CheckConnection = "PLEASE CHECK INTERNET CONNECTION OR \n\r FIREWALL SETTINGS";
const QString NoEncryption = "INFORMATION 1: THE ORMIX FTP SERVER OFFERS NO ENCRYPTED CONNECTION (AUTH TLS).\n\r"
                             "USER NAME AND PASSWORD WERE NOT SENT.";
// The key of an account section that lets the firmware download go on in plain text.
const QString AllowPlain = "AllowPlainFtp=1\r\n";
constexpr int Wait = 15000;
// A full disk: no file grows beyond 64 KiB, less than the firmware.
constexpr qint64 FullDiskBytes = 64 * 1024;

enum class Server { Plain, Tls };
struct Mode
{
    Server Kind;
    bool Passive;
};
// How the work of a window had ended when it was closed.
enum class Ending { Idle, FailedDownload, DuringLogIn, DuringDownload };

QStringList MessagesSeen;
QtMessageHandler PreviousHandler = nullptr;

void Collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    MessagesSeen << message;
    PreviousHandler(type, context, message);
}

void WriteFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.flush());
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

void Select(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.constFirst());
}

} // namespace

Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Ending)

class FtpWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void menu();
    void listings_data();
    void listings();
    void download_data();
    void download();
    void readMe();
    void droppedConnection_data();
    void droppedConnection();
    void cannotLogIn_data();
    void cannotLogIn();
    void targetNotWritable_data();
    void targetNotWritable();
    void closeCancels();
    void stalledTransfer();

    void updateOffer();
    void updateDownloadAndInstall_data();
    void updateDownloadAndInstall();
    void incompleteUpdateNotInstalled_data();
    void incompleteUpdateNotInstalled();
    void installOnlyWhatTheDownloadBrought_data();
    void installOnlyWhatTheDownloadBrought();
    void plainLogInOnlyWhereAllowed_data();
    void plainLogInOnlyWhereAllowed();
    void sessionEndsWithTheWindow_data();
    void sessionEndsWithTheWindow();
    void updaterMissingOrNotStartable_data();
    void updaterMissingOrNotStartable();

private:
    quint16 PortOf(Server kind) const { return kind == Server::Tls ? Secure->Port() : Plain->Port(); }
    // The accounts file of the running windows, pointing both accounts at one of the servers; extra lines go into
    // both sections.
    void SetAccounts(Mode mode, const QString &extra = {}, const QString &password = Password, bool trustServer = true);
    // Shows the firmware download window for the stable (1) or beta (2) folder and waits for its listing.
    void OpenFirmwareDownload(int tag);
    // Shows the update window and waits for its comparison; the program folder holds the given files.
    void OpenUpdate(const QString &programDir);

    QTemporaryDir Work;
    QString Root;
    QString UpdaterOutput;
    TestCertificate Certificate;
    std::unique_ptr<FtpTestServer> Plain;
    std::unique_ptr<FtpTestServer> Secure;
    // Line ends must survive as they are.
    QByteArray Firmware = RandomBytes(200000) + "\r\n\n\r";
    QByteArray ReadMeText = "Version 1.24\r\n\r\n- faster bus scan\r\n- Umlaute \xc3\xa4\xc3\xb6\r\n";
    QDateTime ServerTime = QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc());
};

void FtpWindowsTest::initTestCase()
{
    PreviousHandler = qInstallMessageHandler(Collect);
    Root = Work.filePath("server");
    const QString stable = Root + "/daten/firmware_stable/";
    WriteFile(stable + "fw_1_24.bin1", Firmware);
    WriteFile(stable + "readme.txt", ReadMeText);
    WriteFile(stable + "pack.zip", "PK");
    WriteFile(stable + "photo.png", "png");
    WriteFile(stable + "drop.bin1", Firmware);
    WriteFile(stable + "stall.bin1", Firmware);
    WriteFile(stable + "v1.23/fw_1_23.bin1", "old");
    WriteFile(stable + "v1.22/fw_1_22.bin", "older");
    WriteFile(Root + "/daten/firmware_beta/fw_1_25_beta.bin1", "beta");

    // The update folder: the updater is a script that notes its arguments.
    UpdaterOutput = Work.filePath("updater-arguments.txt");
    WriteFile(Root + "/update/VelantorUpdater.exe",
              "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + UpdaterOutput.toUtf8() + "'\n", ServerTime);
    WriteFile(Root + "/update/velantor", Firmware, ServerTime);
    WriteFile(Root + "/update/texte.ini", "[Application]\r\n", ServerTime);
    WriteFile(Root + "/update/Logo.jpg", "jpeg", ServerTime);

    Certificate = MakeTestCertificate(Work.path());
    QVERIFY(!Certificate.CaFile.isEmpty());
    Plain = std::make_unique<FtpTestServer>(Root, User, Password);
    Secure = std::make_unique<FtpTestServer>(Root, User, Password, Certificate.ServerPem);
    QVERIFY(Plain->Port() != 0);
    QVERIFY(Secure->Port() != 0);
}

void FtpWindowsTest::cleanupTestCase()
{
    // No password was ever logged, by the program or by the server.
    MessagesSeen << QString::fromUtf8(Plain->Log()) << QString::fromUtf8(Secure->Log());
    for (const QString &message : std::as_const(MessagesSeen))
        QVERIFY2(!message.contains(Password) && !message.contains(WrongPassword), qPrintable(message));
    qInstallMessageHandler(PreviousHandler);
}

void FtpWindowsTest::cleanup()
{
    QFile::remove(UpdaterOutput);
}

void FtpWindowsTest::SetAccounts(Mode mode, const QString &extra, const QString &password, bool trustServer)
{
    const QString section = "Host=127.0.0.1\r\nPort=" + QString::number(PortOf(mode.Kind)) + "\r\nUser=" + User +
                            "\r\nPassword=" + password + "\r\nCaFile=" + (trustServer ? Certificate.CaFile : "") +
                            "\r\nPassive=" + (mode.Passive ? "1" : "0") + "\r\n" + extra;
    QFile file(ServiceAccounts::FilePath(Form1->InternDir));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    file.write(("[FirmwareDownload]\r\n" + section + "[ProgramUpdate]\r\n" + section).toUtf8());
}

void FtpWindowsTest::OpenFirmwareDownload(int tag)
{
    (tag == 1 ? Form1->MenuItem1 : Form1->MenuItem3)->trigger();
    QVERIFY(Form10->isVisible());
    QCOMPARE(Tag(Form10), tag);
    QTRY_VERIFY_WITH_TIMEOUT(Form10->ListBox10->count() > 0 || !Form7->Shown.isEmpty(), Wait);
    QVERIFY2(Form7->Shown.isEmpty(), qPrintable(ShownMessages().join('\n')));
}

void FtpWindowsTest::OpenUpdate(const QString &programDir)
{
    Form1->ProgramDir = programDir;
    Form1->TabItem1->Button92->click();
    QVERIFY(Form15->isVisible());
    QCOMPARE(Form15->width(), TForm15::NarrowWidth);
    // The local list is never empty once compared: it holds at least the updater's row.
    QTRY_VERIFY_WITH_TIMEOUT(Form15->ListBox1->count() > 0 || !Form7->Shown.isEmpty(), Wait);
    QVERIFY2(Form7->Shown.isEmpty(), qPrintable(ShownMessages().join('\n')));
}

// The download button opens the menu just below itself; its items open the two folders and the web page.
void FtpWindowsTest::menu()
{
    TestWindows windows;
    Form1->FirmwareWebsiteLink = "https://www.velantor.example/firmware/";
    Form1->show();
    Form1->TabControl1->setCurrentWidget(Form1->TabItem8);
    QPushButton *button = Form1->TabItem8->Button88;
    QCOMPARE(button->text(), "DOWNLOAD FIRMWARE FILE ...");
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(Form1->PopupMenu1->isVisible());
    QCOMPARE(Form1->PopupMenu1->pos(), button->mapToGlobal(QPoint(0, button->height())));
    QStringList items;
    for (const QAction *action : Form1->PopupMenu1->actions())
        items << action->text();
    QCOMPARE(items, QStringList({"ORMIX-SERVER (FIRMWARE STABLE)", "ORMIX-SERVER (FIRMWARE BETA)", "ORMIX WEBSITE"}));
    QTest::keyClick(Form1->PopupMenu1, Qt::Key_Up);
    QTest::keyClick(Form1->PopupMenu1, Qt::Key_Return);
    QCOMPARE(windows.Opened, QList<QUrl>{QUrl("https://www.velantor.example/firmware/")});
    QVERIFY(!Form10->isVisible());
}

void FtpWindowsTest::listings_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::newRow("plain, active") << Mode{Server::Plain, false};
    QTest::newRow("plain, passive") << Mode{Server::Plain, true};
    QTest::newRow("TLS, active") << Mode{Server::Tls, false};
    QTest::newRow("TLS, passive") << Mode{Server::Tls, true};
}

// The stable folder lists the firmware kinds only; a sub-folder is entered and left; the beta folder is its own.
void FtpWindowsTest::listings()
{
    QFETCH(Mode, mode);
    TestWindows windows;
    SetAccounts(mode, AllowPlain);
    OpenFirmwareDownload(1);
    QCOMPARE(Form10->windowTitle(), "FIRMWAREDOWNLOAD");
    QCOMPARE(Form10->size(), QSize(730, 425));
    QCOMPARE(ListRows(Form10->ListBox10),
             QStringList({"drop.bin1", "fw_1_24.bin1", "pack.zip", "readme.txt", "stall.bin1"}));
    QStringList folders = ListRows(Form10->ListBox9);
    folders.sort();
    QCOMPARE(folders, QStringList({"v1.22", "v1.23"}));
    QCOMPARE(Form10->Text1->text(), "FILES (firmware_stable)");
    for (const QPushButton *button : {Form10->Button1, Form10->Button2, Form10->Button3})
        QVERIFY(!button->isEnabled());

    // Choosing a text file allows showing it; other files only their download.
    Select(Form10->ListBox10, "readme.txt");
    QVERIFY(Form10->Button2->isEnabled());
    QVERIFY(Form10->Button3->isEnabled());
    Select(Form10->ListBox10, "pack.zip");
    QVERIFY(!Form10->Button3->isEnabled());

    // Enter by keyboard, back with MAIN DIRECTORY. The keyboard stays in the folders, and the new folder's files are
    // not chosen on the way.
    Select(Form10->ListBox9, "v1.23");
    Form10->ListBox9->setFocus();
    QTest::keyClick(Form10->ListBox9, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(ListRows(Form10->ListBox10), QStringList{"fw_1_23.bin1"}, Wait);
    QCOMPARE(Form10->Text1->text(), "FILES (firmware_stable/v1.23)");
    QVERIFY(Form10->ListBox9->count() == 0);
    QVERIFY(Form10->Button1->isEnabled());
    QVERIFY(!Form10->Button2->isEnabled());
    QVERIFY(!Form10->Button3->isEnabled());
    QCOMPARE(Form10->focusWidget(), Form10->ListBox9);
    QTest::mouseClick(Form10->Button1, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Form10->ListBox10->count(), 5, Wait);
    QVERIFY(!Form10->Button1->isEnabled());

    Form10->close();
    Form10->ListBox10->clear();
    OpenFirmwareDownload(2);
    QCOMPARE(ListRows(Form10->ListBox10), QStringList{"fw_1_25_beta.bin1"});
    QCOMPARE(Form10->Text1->text(), "FILES (firmware_beta)");
    QVERIFY(Form7->Shown.isEmpty());
}

void FtpWindowsTest::download_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("file");
    QTest::newRow("bin1, plain, active") << Mode{Server::Plain, false} << "fw_1_24.bin1";
    QTest::newRow("bin1, plain, passive") << Mode{Server::Plain, true} << "fw_1_24.bin1";
    QTest::newRow("bin1, TLS, active") << Mode{Server::Tls, false} << "fw_1_24.bin1";
    QTest::newRow("bin1, TLS, passive") << Mode{Server::Tls, true} << "fw_1_24.bin1";
    QTest::newRow("txt, plain, active") << Mode{Server::Plain, false} << "readme.txt";
}

// A double-click asks where to save, downloads the file byte for byte, closes the window and proposes the file
// to the firmware upload.
void FtpWindowsTest::download()
{
    QFETCH(Mode, mode);
    QFETCH(QString, file);
    TestWindows windows;
    SetAccounts(mode, AllowPlain);
    const QString folder = windows.DocumentsDir() + "/firmware";
    QDir().mkpath(folder);
    SaveFileRequest asked;
    Form1->SaveDialog1 = [&asked, folder](const SaveFileRequest &request) {
        asked = request;
        return folder + "/saved_" + request.FileName;
    };
    OpenFirmwareDownload(1);
    Select(Form10->ListBox10, file);
    const QPoint at = Form10->ListBox10->visualItemRect(Form10->ListBox10->currentItem()).center();
    QTest::mouseClick(Form10->ListBox10->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Form10->ListBox10->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(asked.FileName, file);
    QCOMPARE(asked.Title, "Dateiname eingeben:");
    QCOMPARE(asked.Folder, Form1->DataDir);
    QVERIFY(!Form10->Button2->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(!Form10->isVisible(), Wait);
    QVERIFY2(Form7->Shown.isEmpty(), qPrintable(ShownMessages().join('\n')));
    QCOMPARE(FileBytesOrMissing(folder + "/saved_" + file), file.endsWith(".txt") ? ReadMeText : Firmware);
    QCOMPARE(Form1->LastDownloadedFirmwareFile, "saved_" + file);
    QCOMPARE(Form1->FirmwareDir, folder + '/');
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"saved_" + file});
}

// The read-me goes to the terms window, which is shown after the download window closed.
void FtpWindowsTest::readMe()
{
    TestWindows windows;
    SetAccounts({Server::Tls, true});
    OpenFirmwareDownload(1);
    Select(Form10->ListBox10, "readme.txt");
    QTest::mouseClick(Form10->Button3, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Form5->isVisible(), Wait);
    QVERIFY(!Form10->isVisible());
    // The terms window shows the read-me once and deletes it.
    QCOMPARE(Form5->windowTitle(), "ReadMe");
    QCOMPARE(Form5->Memo1->toPlainText(), QString::fromUtf8(ReadMeText).replace("\r\n", "\n"));
    QVERIFY(Form5->ReadMeFileName.isEmpty());
    QVERIFY(!QFile::exists(Form1->InternDir + "ReadMe.tmp"));
    QVERIFY(Form1->LastDownloadedFirmwareFile.isEmpty());
}

void FtpWindowsTest::droppedConnection_data()
{
    QTest::addColumn<bool>("asReadMe");
    QTest::newRow("download") << false;
    QTest::newRow("read-me") << true;
}

// A connection cut in the middle of a file leaves no file, proposes nothing and opens no read-me.
void FtpWindowsTest::droppedConnection()
{
    QFETCH(bool, asReadMe);
    TestWindows windows;
    SetAccounts({Server::Plain, true}, AllowPlain);
    const QString folder = windows.DocumentsDir() + "/firmware";
    QDir().mkpath(folder);
    Form1->SaveDialog1 = [folder](const SaveFileRequest &request) { return folder + "/" + request.FileName; };
    Form1->LastDownloadedFirmwareFile = "earlier.bin1";
    OpenFirmwareDownload(1);
    Select(Form10->ListBox10, "drop.bin1");
    if (asReadMe)
        Form10->Button3Click();
    else
        Form10->Button2Click();
    QTRY_VERIFY_WITH_TIMEOUT(!Form10->isVisible(), Wait);
    QCOMPARE(ShownMessages(), QStringList{"INFORMATION 2: " + CheckConnection});
    QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!QFile::exists(Form1->InternDir + "ReadMe.tmp"));
    QVERIFY(!Form5->isVisible());
    QCOMPARE(Form1->LastDownloadedFirmwareFile, asReadMe ? "earlier.bin1" : "");
}

void FtpWindowsTest::cannotLogIn_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("trustServer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("wrong password") << WrongPassword << true << "INFORMATION 1: " + CheckConnection;
    QTest::newRow("no account") << "" << true
                                << "INFORMATION 1: NO ACCOUNT FOR THE ORMIX FTP SERVER IS SET UP.\n\r"
                                   "PLEASE ENTER IT IN\n\r\"%1\"";
    // The system's certificates do not know the test server's: no log-in, and no plain text instead.
    QTest::newRow("certificate not trusted") << Password << false << "INFORMATION 1: " + CheckConnection;
}

// Without a log-in both windows say so (and never fall back to plain text, even where it is allowed); the firmware
// window closes, the update window stays empty.
void FtpWindowsTest::cannotLogIn()
{
    QFETCH(QString, password);
    QFETCH(bool, trustServer);
    QFETCH(QString, shown);
    TestWindows windows;
    SetAccounts({Server::Tls, true}, AllowPlain, password, trustServer);
    shown.replace("%1", ServiceAccounts::FilePath(Form1->InternDir));
    Form1->MenuItem1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!Form10->isVisible(), Wait);
    QCOMPARE(ShownMessages(), QStringList{shown});
    // Closed for the window system too: a window left on screen unpainted could not be shown again.
    QTRY_VERIFY_WITH_TIMEOUT(!Form10->windowHandle()->isVisible(), Wait);

    Form7->Shown.clear();
    Form15->show();
    QTRY_VERIFY_WITH_TIMEOUT(!Form7->Shown.isEmpty(), Wait);
    QCOMPARE(ShownMessages(), QStringList{shown});
    QVERIFY(Form15->isVisible());
    QCOMPARE(Form15->ListBox2->count(), 0);
    QVERIFY(!Form15->Button2->isEnabled());
}

void FtpWindowsTest::targetNotWritable_data()
{
    QTest::addColumn<QString>("folder");     // under the documents folder
    QTest::addColumn<qint64>("diskBytes");   // the largest file the disk takes; 0: no limit
    QTest::addColumn<QByteArray>("earlier"); // a good file already at the target
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder gone") << "gone" << qint64(0) << QByteArray() << "No such file or directory";
    QTest::newRow("full disk") << "firmware" << FullDiskBytes << QByteArray() << "File too large";
    // The last bytes wait in the file's buffer until the end: only its last flush meets the full disk.
    QTest::newRow("full disk at the last bytes, an earlier file")
        << "firmware" << qint64(Firmware.size() - 1000) << RandomBytes(7000) << "File too large";
}

// A download that cannot be written names the file and the system's reason, not the connection; it leaves an earlier
// file as it was, nothing beside it, and proposes nothing.
void FtpWindowsTest::targetNotWritable()
{
    QFETCH(QString, folder);
    QFETCH(qint64, diskBytes);
    QFETCH(QByteArray, earlier);
    QFETCH(QString, reason);
    TestWindows windows;
    SetAccounts({Server::Tls, true});
    QDir().mkpath(windows.DocumentsDir() + "/firmware");
    const QString target = windows.DocumentsDir() + "/" + folder + "/fw.bin1";
    if (!earlier.isEmpty())
        WriteFile(target, earlier);
    Form1->SaveDialog1 = [target](const SaveFileRequest &) { return target; };
    OpenFirmwareDownload(1);
    Select(Form10->ListBox10, "fw_1_24.bin1");
    std::optional<FileSizeLimit> full;
    if (diskBytes > 0)
        full.emplace(diskBytes);
    Form10->Button2Click();
    QTRY_VERIFY_WITH_TIMEOUT(!Form10->isVisible(), Wait);
    full.reset();
    QCOMPARE(ShownMessages(),
             QStringList{"INFORMATION 2: THE FILE COULD NOT BE SAVED:\n\r\"" + target + "\"\n\r" + reason});
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
             earlier.isEmpty() ? QStringList() : QStringList{"fw.bin1"});
    QCOMPARE(FileBytesOrMissing(target), earlier.isEmpty() ? QByteArray("<missing>") : earlier);
    QVERIFY(Form1->LastDownloadedFirmwareFile.isEmpty());
}

// Closing the window while a download runs cancels it: no file, no proposal, and the next showing starts afresh.
void FtpWindowsTest::closeCancels()
{
    TestWindows windows;
    SetAccounts({Server::Tls, true});
    const QString target = windows.DocumentsDir() + "/fw.bin1";
    Form1->SaveDialog1 = [target](const SaveFileRequest &) { return target; };
    OpenFirmwareDownload(1);
    Select(Form10->ListBox10, "fw_1_24.bin1");
    Form10->Button2Click();
    Form10->close();
    QTRY_VERIFY_WITH_TIMEOUT(Form10->findChildren<CurlWorker *>().isEmpty(), Wait);
    QVERIFY(!QFile::exists(target));
    QVERIFY(QDir(windows.DocumentsDir()).entryList({"fw.bin1*"}, QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(Form1->LastDownloadedFirmwareFile.isEmpty());
    QVERIFY(Form7->Shown.isEmpty());

    OpenFirmwareDownload(1);
    QVERIFY(Form10->Button2->isVisible());
    QCOMPARE(Form10->ListBox10->count(), 5);
}

// A transfer that stops moving fails after about three seconds; meanwhile the window shows its progress and takes no
// other command.
void FtpWindowsTest::stalledTransfer()
{
    TestWindows windows;
    SetAccounts({Server::Plain, true}, AllowPlain);
    const QString target = windows.DocumentsDir() + "/stall.bin1";
    Form1->SaveDialog1 = [target](const SaveFileRequest &) { return target; };
    OpenFirmwareDownload(1);
    Select(Form10->ListBox10, "stall.bin1");
    Form10->Button2Click();
    QTRY_VERIFY_WITH_TIMEOUT(Form10->ProgressBar1->value() > 0, Wait);
    QCOMPARE(Form10->ProgressBar1->maximum(), Firmware.size());
    QCOMPARE(Opacity(Form10->ProgressBar1), 1.0);
    QVERIFY(!Form10->ListBox10->isEnabled());
    QVERIFY(!Form10->ListBox9->isEnabled());
    QVERIFY(!Form10->Button2->isVisible());
    QVERIFY(Form7->Shown.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!Form10->isVisible(), 6000);
    QCOMPARE(ShownMessages(), QStringList{"INFORMATION 2: " + CheckConnection});
    QVERIFY(QDir(windows.DocumentsDir()).entryList({"stall*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// The update window offers what differs from the program folder; a double-click on its title shows both lists.
void FtpWindowsTest::updateOffer()
{
    TestWindows windows(QLocale("de_DE"));
    SetAccounts({Server::Tls, true});
    const QString program = windows.DocumentsDir() + "/program/";
    WriteFile(program + "velantor", "old", ServerTime.addSecs(-3600));
    WriteFile(program + "Dateien/texte.ini", "[Application]\r\n", ServerTime.addSecs(30));
    WriteFile(program + "Dateien/help_en.pdf", "%PDF", ServerTime);
    WriteFile(program + "Dateien/doku_en.pdf", "%PDF", ServerTime);
    WriteFile(program + "Dateien/parameter_en.pdf", "%PDF", ServerTime);
    OpenUpdate(program);

    const QString time = QLocale("de_DE").toString(ServerTime.toLocalTime(), "dd.MM.yyyy HH:mm:ss");
    QStringList offered = ListRows(Form15->ListBox2);
    offered.sort();
    QCOMPARE(offered, QStringList({"Logo.jpg | " + time, "VelantorUpdater.exe | " + time, "velantor | " + time}));
    for (int row = 0; row < Form15->ListBox2->count(); ++row)
        QCOMPARE(Form15->ListBox2->item(row)->checkState(), Qt::Checked);
    QVERIFY(Form15->Text2->text().isEmpty());
    QVERIFY(Form15->Button2->isEnabled());
    QVERIFY(!Form15->Button1->isEnabled());
    QCOMPARE(Form15->ListBox10->count(), 4);
    QVERIFY(ListRows(Form15->ListBox1).contains("VelantorUpdater.exe | "));
    QVERIFY(ListRows(Form15->ListBox10).contains("velantor | " + time + " | " + QString::number(Firmware.size())));

    QTest::mouseDClick(Form15->Text1, Qt::LeftButton);
    QCOMPARE(Form15->width(), 784);
    QVERIFY(Form15->ListBox10->isVisibleTo(Form15));
}

void FtpWindowsTest::updateDownloadAndInstall_data()
{
    QTest::addColumn<bool>("passive");
    QTest::newRow("active") << false;
    QTest::newRow("passive") << true;
}

// The chosen files and the updater come into UpdateTemp over verified TLS with the server's times; Install keeps
// only them, starts the updater with the program folder and then ends the program.
void FtpWindowsTest::updateDownloadAndInstall()
{
    QFETCH(bool, passive);
    TestWindows windows;
    SetAccounts({Server::Tls, passive});
    Form1->show();
    const QString program = windows.DocumentsDir() + "/Program Files/Velantor/";
    OpenUpdate(program);
    const QString temp = Form1->InternDir + "UpdateTemp/";
    WriteFile(temp + "stale.bin", "from an earlier download");
    // The unticked updater is fetched all the same; an unticked file is not.
    Form15->ListBox2->findItems("Logo.jpg", Qt::MatchStartsWith).constFirst()->setCheckState(Qt::Unchecked);
    Form15->ListBox2->findItems(UpdaterFileName, Qt::MatchStartsWith).constFirst()->setCheckState(Qt::Unchecked);

    QTest::mouseClick(Form15->Button2, Qt::LeftButton);
    QVERIFY(!Form15->Button2->isEnabled());
    Form15->Button2Click(); // a second click while it runs does nothing
    QTRY_COMPARE_WITH_TIMEOUT(Form15->Text2->text(), "FILES CAN NOW BE INSTALLED", Wait);
    QVERIFY2(Form7->Shown.isEmpty(), qPrintable(ShownMessages().join('\n')));
    QVERIFY(Form15->Button1->isEnabled());
    QVERIFY(!Form15->Button2->isEnabled());
    QStringList fetched = QDir(temp).entryList(QDir::Files | QDir::Hidden);
    fetched.sort();
    QCOMPARE(fetched, QStringList({"VelantorUpdater.exe", "texte.ini", "velantor"}));
    QCOMPARE(FileBytesOrMissing(temp + "velantor"), Firmware);
    QCOMPARE(QFileInfo(temp + "velantor").lastModified().toUTC(), ServerTime);

    QTest::mouseClick(Form15->Button1, Qt::LeftButton);
    QVERIFY2(Form7->Shown.isEmpty(), qPrintable(ShownMessages().join('\n')));
    QTRY_COMPARE_WITH_TIMEOUT(FileBytesOrMissing(UpdaterOutput), QString(program).replace(' ', '|').toUtf8() + '\n',
                              Wait);
    QVERIFY(!Form15->isVisible());
    QVERIFY(!Form1->isVisible());
}

void FtpWindowsTest::incompleteUpdateNotInstalled_data()
{
    QTest::addColumn<QStringList>("vanished"); // offered, then gone from the server
    QTest::addColumn<QStringList>("unticked");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("failed"); // Text2 afterwards; empty: the files can be installed
    QTest::addColumn<QString>("shown");
    const QString lost = "INFORMATION 2: " + CheckConnection;
    QTest::newRow("a ticked file") << QStringList{"texte.ini"} << QStringList() << false
                                   << "Fehler beim Download: texte.ini" << lost;
    QTest::newRow("the updater") << QStringList{UpdaterFileName} << QStringList() << false
                                 << "Fehler beim Download: " + UpdaterFileName << lost;
    QTest::newRow("two files") << QStringList{"Logo.jpg", "velantor"} << QStringList() << false
                               << "Fehler beim Download: Logo.jpg, velantor" << lost + '\n' + lost;
    QTest::newRow("a file the disk cannot take")
        << QStringList() << QStringList() << true << "Fehler beim Download: velantor"
        << "INFORMATION 3: NO WRITE PERMISSIONS AVAILABLE\n\rPLEASE START VELANTOR.EXE WITH ADMIN RIGHTS";
    QTest::newRow("an unticked file is not needed")
        << QStringList{"Logo.jpg"} << QStringList{"Logo.jpg"} << false << QString() << QString();
}

// Install is offered only when every ticked file and the updater arrived; otherwise the window names the files that
// failed, and the download can be tried again.
void FtpWindowsTest::incompleteUpdateNotInstalled()
{
    QFETCH(QStringList, vanished);
    QFETCH(QStringList, unticked);
    QFETCH(bool, fullDisk);
    QFETCH(QString, failed);
    QFETCH(QString, shown);
    TestWindows windows;
    SetAccounts({Server::Tls, true});
    OpenUpdate(windows.DocumentsDir() + "/program/");
    QCOMPARE(Form15->ListBox2->count(), 4);
    const QString aside = Work.filePath("aside/");
    QDir().mkpath(aside);
    const auto restore = qScopeGuard([&] {
        for (const QString &name : std::as_const(vanished))
            QFile::rename(aside + name, Root + "/update/" + name);
    });
    for (const QString &name : std::as_const(vanished))
        QVERIFY(QFile::rename(Root + "/update/" + name, aside + name));
    for (const QString &name : std::as_const(unticked))
        Form15->ListBox2->findItems(name, Qt::MatchStartsWith).constFirst()->setCheckState(Qt::Unchecked);
    std::optional<FileSizeLimit> full;
    if (fullDisk)
        full.emplace(FullDiskBytes);

    Form15->Button2Click();
    QTRY_VERIFY_WITH_TIMEOUT(Form15->UpdateDownloadBusy == 0, Wait);
    full.reset();
    QCOMPARE(ShownMessages().join('\n'), shown);
    QCOMPARE(Form15->Button1->isEnabled(), failed.isEmpty());
    QCOMPARE(Form15->Button2->isEnabled(), !failed.isEmpty());
    QCOMPARE(Form15->Text2->text(), failed.isEmpty() ? "FILES CAN NOW BE INSTALLED" : failed);
}

void FtpWindowsTest::installOnlyWhatTheDownloadBrought_data()
{
    QTest::addColumn<QStringList>("unticked"); // before the download
    QTest::addColumn<QStringList>("toggled");  // ticks changed after the download, in order
    QTest::addColumn<bool>("downloadAgain");
    QTest::addColumn<QStringList>("removed"); // from UpdateTemp before INSTALL
    QTest::addColumn<QStringList>("planted"); // old copies put into UpdateTemp before INSTALL
    QTest::addColumn<QString>("missing");     // named by INSTALL; empty: the updater starts
    QTest::newRow("nothing changed") << QStringList() << QStringList() << false << QStringList() << QStringList()
                                     << QString();
    QTest::newRow("a file ticked after the download, its old copy in UpdateTemp")
        << QStringList{"Logo.jpg"} << QStringList{"Logo.jpg"} << false << QStringList() << QStringList{"Logo.jpg"}
        << "Logo.jpg";
    QTest::newRow("a tick changed back and forth, then downloaded again")
        << QStringList() << QStringList{"texte.ini", "texte.ini"} << true << QStringList() << QStringList()
        << QString();
    QTest::newRow("downloaded files removed")
        << QStringList() << QStringList() << false << QStringList{"texte.ini", "velantor"} << QStringList()
        << "texte.ini, velantor";
    QTest::newRow("the unticked updater removed") << QStringList{UpdaterFileName} << QStringList() << false
                                                  << QStringList{UpdaterFileName} << QStringList() << UpdaterFileName;
}

// Install hands over only what arrived with the last download and still lies in UpdateTemp: a tick changed after the
// download asks for a new one, and Install itself names what is missing instead of starting the updater.
void FtpWindowsTest::installOnlyWhatTheDownloadBrought()
{
    QFETCH(QStringList, unticked);
    QFETCH(QStringList, toggled);
    QFETCH(bool, downloadAgain);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, planted);
    QFETCH(QString, missing);
    TestWindows windows;
    SetAccounts({Server::Tls, true});
    Form1->show();
    const QString program = windows.DocumentsDir() + "/program/";
    OpenUpdate(program);
    const QString temp = Form1->InternDir + "UpdateTemp/";
    const auto row = [](const QString &name) {
        return Form15->ListBox2->findItems(name + " | ", Qt::MatchStartsWith).constFirst();
    };
    const auto download = [] {
        Form15->Button2Click();
        QTRY_COMPARE_WITH_TIMEOUT(Form15->Text2->text(), "FILES CAN NOW BE INSTALLED", Wait);
        QVERIFY(Form15->Button1->isEnabled());
        QVERIFY(!Form15->Button2->isEnabled());
    };
    for (const QString &name : std::as_const(unticked))
        row(name)->setCheckState(Qt::Unchecked);
    download();

    for (const QString &name : std::as_const(toggled))
        row(name)->setCheckState(row(name)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    if (!toggled.isEmpty()) {
        QVERIFY(!Form15->Button1->isEnabled());
        QVERIFY(Form15->Button2->isEnabled());
        QVERIFY(Form15->Text2->text().isEmpty());
    }
    if (downloadAgain)
        download();
    for (const QString &name : std::as_const(removed))
        QVERIFY(QFile::remove(temp + name));
    for (const QString &name : std::as_const(planted))
        WriteFile(temp + name, "from an earlier download");

    Form15->Button1Click();
    QVERIFY2(Form7->Shown.isEmpty(), qPrintable(ShownMessages().join('\n')));
    if (missing.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(FileBytesOrMissing(UpdaterOutput), program.toUtf8() + '\n', Wait);
        QVERIFY(!Form15->isVisible());
        QVERIFY(!Form1->isVisible());
    } else {
        QCOMPARE(Form15->Text2->text(), "Fehler beim Download: " + missing);
        QVERIFY(!Form15->Button1->isEnabled());
        QVERIFY(Form15->Button2->isEnabled());
        QVERIFY(Form15->isVisible());
        QVERIFY(Form1->isVisible());
        QVERIFY(!QFile::exists(UpdaterOutput));
    }
}

void FtpWindowsTest::plainLogInOnlyWhereAllowed_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("firmware, key missing") << false << QString() << false;
    QTest::newRow("firmware, AllowPlainFtp=0") << false << "AllowPlainFtp=0\r\n" << false;
    QTest::newRow("firmware, AllowPlainFtp=1") << false << AllowPlain << true;
    QTest::newRow("update, key missing") << true << QString() << false;
    QTest::newRow("update, AllowPlainFtp=1") << true << AllowPlain << false;
}

// A server that refuses AUTH TLS never sees the user name or password, unless the firmware download's section allows
// plain FTP; the update never sends them without TLS. A refused log-in names the reason, and its connection ends.
void FtpWindowsTest::plainLogInOnlyWhereAllowed()
{
    QFETCH(bool, update);
    QFETCH(QString, extra);
    QFETCH(bool, loggedIn);
    TestWindows windows;
    SetAccounts({Server::Plain, true}, extra);
    const qsizetype before = Plain->Sessions().size();
    if (update)
        Form15->show();
    else
        Form1->MenuItem1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!Form7->Shown.isEmpty() || Form10->ListBox10->count() > 0, Wait);
    if (loggedIn) {
        QVERIFY2(Form7->Shown.isEmpty(), qPrintable(ShownMessages().join('\n')));
        QCOMPARE(Form10->ListBox10->count(), 5);
    } else {
        QCOMPARE(ShownMessages(), QStringList{NoEncryption});
        QTRY_COMPARE(Form10->isVisible(), false);
        QCOMPARE(Form15->isVisible(), update);
        QCOMPARE(Form15->ListBox2->count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(Plain->Sessions().mid(before).constLast().endsWith("CLOSE"), GoodbyeMs);
    }
    const QList<QStringList> sessions = Plain->Sessions().mid(before);
    QVERIFY(!sessions.isEmpty());
    // TLS is asked for first, whatever the account allows.
    QCOMPARE(sessions.constFirst().mid(0, 2), QStringList({"CONNECT", "AUTH"}));
    bool accountSent = false;
    for (const QStringList &session : sessions)
        accountSent = accountSent || session.contains("USER") || session.contains("PASS");
    QCOMPARE(accountSent, loggedIn);
}

void FtpWindowsTest::sessionEndsWithTheWindow_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QStringList>("goodbye"); // the last the server sees of the session
    const QStringList quit{"QUIT", "CLOSE"};
    QTest::newRow("firmware, idle") << false << Ending::Idle << quit;
    QTest::newRow("firmware, after a failed download") << false << Ending::FailedDownload << quit;
    QTest::newRow("firmware, closed during its log-in") << false << Ending::DuringLogIn << quit;
    // A transfer still under way is cut: libcurl cannot say goodbye in the middle of one, only close.
    QTest::newRow("firmware, closed during a stalled download")
        << false << Ending::DuringDownload << QStringList{"RETR", "CLOSE"};
    QTest::newRow("update, idle") << true << Ending::Idle << quit;
    QTest::newRow("update, after a failed download") << true << Ending::FailedDownload << quit;
    QTest::newRow("update, closed during its log-in") << true << Ending::DuringLogIn << quit;
}

// However a window's work ended, closing it ends its connection at once: the server sees QUIT and the close, and a
// request under way is let finish for that when it can.
void FtpWindowsTest::sessionEndsWithTheWindow()
{
    QFETCH(bool, update);
    QFETCH(Ending, ending);
    QFETCH(QStringList, goodbye);
    TestWindows windows;
    SetAccounts({Server::Tls, true});
    FtpWindow *window = update ? static_cast<FtpWindow *>(Form15) : Form10;
    const QString folder = Root + (update ? "/update/" : "/daten/firmware_stable/");
    // A file that is offered and then vanishes from the server: its download fails, the connection stays usable.
    const QString vanishing = folder + "vanishing.bin1";
    WriteFile(vanishing, "soon gone", ServerTime);
    const auto removeVanishing = qScopeGuard([&] { QFile::remove(vanishing); });
    Form1->SaveDialog1 = [&](const SaveFileRequest &request) {
        return windows.DocumentsDir() + "/" + request.FileName;
    };
    const qsizetype before = Secure->Sessions().size();

    if (ending == Ending::DuringLogIn) {
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(Secure->Sessions().size() > before, Wait);
    } else if (update) {
        OpenUpdate(windows.DocumentsDir() + "/program/");
    } else {
        OpenFirmwareDownload(1);
    }
    if (ending == Ending::FailedDownload) {
        QFile::remove(vanishing);
        if (update) {
            Form15->Button2Click();
            QTRY_VERIFY_WITH_TIMEOUT(Form15->Button2->isEnabled(), Wait);
        } else {
            Select(Form10->ListBox10, "vanishing.bin1");
            Form10->Button2Click();
            QTRY_VERIFY_WITH_TIMEOUT(!Form10->isVisible(), Wait);
        }
        QCOMPARE(ShownMessages(), QStringList{"INFORMATION 2: " + CheckConnection});
    }
    if (ending == Ending::DuringDownload) {
        Select(Form10->ListBox10, "stall.bin1");
        Form10->Button2Click();
        QTRY_VERIFY_WITH_TIMEOUT(Secure->Sessions().constLast().contains("RETR"), Wait);
    }
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(Secure->Sessions().constLast().endsWith("CLOSE"), GoodbyeMs);
    const QList<QStringList> sessions = Secure->Sessions().mid(before);
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(sessions.constFirst().mid(sessions.constFirst().size() - goodbye.size()), goodbye);
    QTRY_VERIFY_WITH_TIMEOUT(window->findChildren<CurlWorker *>().isEmpty(), Wait);
}

void FtpWindowsTest::updaterMissingOrNotStartable_data()
{
    QTest::addColumn<QString>("updater");
    QTest::addColumn<QString>("note");
    QTest::newRow("missing") << "missing-updater"
                             << "THE UPDATER WAS NOT FOUND:";
    QTest::newRow("not a program") << "updater.txt"
                                   << "THE UPDATER COULD NOT BE STARTED:";
}

// Without an updater that starts, the program stays open and says why.
void FtpWindowsTest::updaterMissingOrNotStartable()
{
    QFETCH(QString, updater);
    QFETCH(QString, note);
    TestWindows windows;
    SetAccounts({Server::Tls, true});
    Form1->show();
    Form1->UpdaterProgram = windows.DocumentsDir() + "/" + updater;
    WriteFile(windows.DocumentsDir() + "/updater.txt", "no program");
    OpenUpdate(windows.DocumentsDir() + "/program/");
    Form15->Button2Click();
    QTRY_VERIFY_WITH_TIMEOUT(Form15->Button1->isEnabled(), Wait);
    Form15->Button1Click();
    QCOMPARE(ShownMessages(), QStringList{"INFORMATION 5: " + note + "\n\r\"" + Form1->UpdaterProgram + "\""});
    QVERIFY(Form1->isVisible());
    QVERIFY(Form15->isVisible());
    QVERIFY(!QFile::exists(UpdaterOutput));
}

QTEST_MAIN(FtpWindowsTest)
#include "ftp_windows_test.moc"
