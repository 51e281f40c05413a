/*
 * Checks the steps from choosing a firmware image on disk to the countdown before its transfer.
 * The plain rules (which series an image passes for, which downloaded file is proposed, which
 * folder the file dialog opens in) are called directly with rows of data. The other tests drive
 * the windows through the globals Form1, Form7 and Form16: they set fields, call a button handler
 * and read back the messages, fields and last command. Answers for Form7 are scripted before the
 * click, and a file dialog, which blocks the click, is handled by a timer that must be started
 * first.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "link/message_dialog.h"
#include "link_fixture.h"
#include "recording/chart_window.h"
#include "services/firmware_file_rules.h"
#include "test_windows.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

const QString Warning = "PLEASE DO NOT INTERRUPT THE DATE CONNECTION DURING THE FIRMWARE UPLOAD!";
const QString NotForThisSeries = "THIS FIRMWARE FILE IS NOT FOR THIS CONTROLLER SERIES.\n\r"
                                 "WHEN YOU INSTALL THIS VERSION, YOUR DEVICE BECOMES IRREVOCABLY UNUSABLE.\n\r"
                                 "DO YOU STILL WANT TO INSTALL?";
const QString PleaseConnect = "PLEASE CONNECT TO CONTROLLER.";

// What startChecks puts into FirmwareFileName. NoneChosen leaves the field alone and Folder stores
// a directory path. The other three store a real file holding the row's image, which for Empty has
// no bytes; ReadOnly also takes away the right to write.
enum class FileKind { NoneChosen, Normal, ReadOnly, Empty, Folder };

QStringList ShownTexts()
{
    QStringList texts;
    for (const TForm7::ShownMessage &message : std::as_const(Form7->Shown))
        texts << message.Text;
    return texts;
}

// Handles the file dialog that the next call opens, once it is up.
void WhenFileDialogOpens(const std::function<void(QFileDialog *)> &handle)
{
    // Start this before the call that opens the dialog: that call blocks in the dialog's own event
    // loop, and the timer runs inside it. The timer has no parent and frees itself only once a
    // file dialog has been seen.
    auto *poll = new QTimer;
    // The handler is captured by value, because the caller's temporary function object is gone
    // before the first timeout.
    QObject::connect(poll, &QTimer::timeout, [poll, handle] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            // Stopped before the handler runs, so that a handler that processes events cannot be
            // entered a second time.
            poll->stop();
            handle(dialog);
        }
    });
    poll->start(10);
}

} // namespace

// Lets FileKind be a column of test data. The macro specialises a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(FileKind)

class FirmwareUploadTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the two names must stay in step.
    void seriesMarker_data();
    void seriesMarker();
    void proposedFile_data();
    void proposedFile();
    void choiceFolder();
    void fileChoiceDialog();
    void startChecks_data();
    void startChecks();
    void longTexts_moveNoColumn();
};

// The marker is matched by exact case and may stand anywhere, even in the last bytes. Series 0
// accepts the same images as series 1, and series 7 accepts none, not even one with qmcu7.
void FirmwareUploadTest::seriesMarker_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("fits");

    // Per image, whether it passes for the series 0 to 7.
    const QList<std::tuple<const char *, QByteArray, const char *>> images{
        {"qmcu1", QByteArray("\x00\xFFhead qmcu1 tail", 16), "11000000"},
        {"qmcu2", QByteArray("\x00\xFFhead qmcu2 tail", 16), "00100000"},
        {"qmcu1 and qmcu2", "qmcu2....qmcu1", "11100000"},
        {"QMCU1", "QMCU1", "00000000"},
        {"qmcu6 as the last bytes", QByteArray(300, '\0') + "qmcu6", "00000010"},
        {"qmcu7", "qmcu7", "00000000"},
        {"no marker", "qmc u1 qmcu", "00000000"},
    };
    for (const auto &[name, image, fits] : images) {
        // Seven images times eight series make 56 rows.
        for (int series = 0; series <= 7; ++series)
            QTest::addRow("%s, series %d", name, series) << image << series << (fits[series] == '1');
    }
}

void FirmwareUploadTest::seriesMarker()
{
    QFETCH(QByteArray, image);
    QFETCH(int, series);
    QFETCH(bool, fits);
    QCOMPARE(FirmwareFitsSeries(image, series), fits);
}

// A name is proposed only when it ends in .bin or .bin1 in lower case; for anything else the
// result is empty. V1.24_38.bin.zip shows that the ending counts, not a match inside the name.
void FirmwareUploadTest::proposedFile_data()
{
    QTest::addColumn<QString>("downloaded");
    QTest::addColumn<QString>("proposed");

    QTest::newRow(".bin1") << "V1.24_38.bin1"
                           << "V1.24_38.bin1";
    QTest::newRow(".bin") << "V1.24_38.bin"
                          << "V1.24_38.bin";
    QTest::newRow("upper-case .BIN") << "V1.24_38.BIN" << QString();
    QTest::newRow(".zip") << "V1.24_38.zip" << QString();
    QTest::newRow(".txt") << "readme.txt" << QString();
    QTest::newRow(".bin inside the name") << "V1.24_38.bin.zip" << QString();
    QTest::newRow("nothing downloaded") << QString() << QString();
}

void FirmwareUploadTest::proposedFile()
{
    QFETCH(QString, downloaded);
    QFETCH(QString, proposed);
    QCOMPARE(ProposedFirmwareFile(downloaded), proposed);
}

void FirmwareUploadTest::choiceFolder()
{
    QTemporaryDir firmware;
    const QString dataDir = "/data/";
    // An existing folder is returned as it was given. One that has gone, or an empty path, gives
    // the data folder instead.
    QCOMPARE(FirmwareChoiceFolder(firmware.path() + "/", dataDir), firmware.path() + "/");
    QCOMPARE(FirmwareChoiceFolder(firmware.path() + "/gone/", dataDir), dataDir);
    QCOMPARE(FirmwareChoiceFolder(QString(), dataDir), dataDir);
}

void FirmwareUploadTest::fileChoiceDialog()
{
    TestWindows windows;
    QTemporaryDir downloads;
    QFile file(downloads.filePath("V1.24_38.bin1"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Form1->FirmwareDir = downloads.path() + "/";
    Form1->LastDownloadedFirmwareFile = "V1.24_38.bin1";

    QString folder;
    QStringList proposed;
    // Capturing the locals by reference works because Button39Click returns only after the dialog
    // has closed, while they still exist.
    WhenFileDialogOpens([&](QFileDialog *dialog) {
        folder = dialog->directory().path();
        proposed = dialog->selectedFiles();
        // QFileDialog::accept is protected, so it is called by name through the meta-object. The
        // reject further down is public and can be called directly.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Form1->Button39Click();
    QCOMPARE(folder, downloads.path());
    QCOMPARE(proposed, QStringList{file.fileName()});
    QCOMPARE(Form1->FirmwareFileName, file.fileName());
    QCOMPARE(Form1->FirmwareDir, downloads.path() + "/");
    QCOMPARE(Form1->TabItem8->Text133->text(), QString("V1.24_38.bin1"));

    // A folder that has gone opens the data folder; cancelling keeps the earlier choice.
    Form1->FirmwareDir = downloads.filePath("gone/");
    WhenFileDialogOpens([&](QFileDialog *dialog) {
        // QDir::path gives no trailing slash, but DataDir carries one, so it is added for the
        // comparison.
        folder = dialog->directory().path() + "/";
        dialog->reject();
    });
    Form1->Button39Click();
    QCOMPARE(folder, Form1->DataDir);
    QCOMPARE(Form1->FirmwareFileName, file.fileName());
    QCOMPARE(Form1->TabItem8->Text133->text(), QString("V1.24_38.bin1"));
}

// Each row gives the situation before the click and what must follow. The warning comes first in
// every row, even without a connection. The command and the countdown have separate columns
// because they can differ: with no file chosen the command still goes out, but no countdown
// starts.
void FirmwareUploadTest::startChecks_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("series");
    QTest::addColumn<quint8>("seriesAnswer"); // to the question about the series, when it is asked
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("commandSent");
    QTest::addColumn<bool>("countdown");

    const quint8 no = TForm7::AnswerNo;
    const quint8 yes = TForm7::AnswerYes;
    const QByteArray series1 = "image qmcu1 image";
    const QByteArray series2 = "image qmcu2 image";

    QTest::newRow("not connected") << false << FileKind::Normal << series1 << 1 << no
                                   << QStringList{Warning, PleaseConnect} << false << false;
    QTest::newRow("marker of the series")
        << true << FileKind::Normal << series2 << 2 << no << QStringList{Warning} << true << true;
    // Series 0 stands for a controller that has reported none; an image with qmcu1 then raises no
    // question.
    QTest::newRow("no series reported: qmcu1 passes")
        << true << FileKind::Normal << series1 << 0 << no << QStringList{Warning} << true << true;
    QTest::newRow("marker of another series, NO")
        << true << FileKind::Normal << series1 << 2 << no << QStringList{Warning, NotForThisSeries} << false << false;
    QTest::newRow("marker of another series, YES")
        << true << FileKind::Normal << series1 << 2 << yes << QStringList{Warning, NotForThisSeries} << true << true;
    QTest::newRow("no file chosen") << true << FileKind::NoneChosen << QByteArray() << 1 << no
                                    << QStringList{Warning, "NO FIRMWARE FILE SELECTED."} << true << false;
    QTest::newRow("empty file") << true << FileKind::Empty << QByteArray() << 1 << no
                                << QStringList{Warning, "THE FIRMWARE FILE IS EMPTY."} << false << false;
    QTest::newRow("a folder in place of the file")
        << true << FileKind::Folder << QByteArray() << 1 << no
        << QStringList{Warning, "THE FIRMWARE FILE CANNOT BE READ."} << false << false;
    // The image only has to be read, so a file without write permission goes through like a normal
    // one.
    QTest::newRow("read-only file") << true << FileKind::ReadOnly << series1 << 1 << no << QStringList{Warning} << true
                                    << true;
}

void FirmwareUploadTest::startChecks()
{
    QFETCH(bool, connected);
    QFETCH(FileKind, kind);
    QFETCH(QByteArray, image);
    QFETCH(int, series);
    QFETCH(quint8, seriesAnswer);
    QFETCH(QStringList, shown);
    QFETCH(bool, commandSent);
    QFETCH(bool, countdown);

    LinkFixture link;
    if (connected) {
        QVERIFY(link.ConnectTcp());
        Form1->NetConnected = 1;
    }
    QTemporaryDir folder;
    if (kind == FileKind::Folder) {
        Form1->FirmwareFileName = folder.path();
    } else if (kind != FileKind::NoneChosen) {
        QFile file(folder.filePath("firmware.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();
        if (kind == FileKind::ReadOnly)
            QVERIFY(file.setPermissions(QFile::ReadOwner));
        Form1->FirmwareFileName = file.fileName();
    }
    Form1->McuSeries = series;
    Form1->InfoLoaded = 1;
    // Cleared after connecting, so that the command compared below can only come from the click.
    Form1->LastSentCommand.clear();
    // Ticked here so that the check below shows that the click itself unticks it, in the refused
    // cases too.
    Form16->CheckBox14->setChecked(true);
    Form7->Shown.clear();
    // The first answer is for the warning, the second for whatever is asked next. Both must be in
    // place before the click.
    Form7->ScriptAnswers({TForm7::AnswerOk, seriesAnswer});

    Form1->Button49Click();

    QVERIFY(!Form16->CheckBox14->isChecked());
    QCOMPARE(ShownTexts(), shown);
    QCOMPARE(Form1->LastSentCommand, commandSent ? QString("get,sys,time") : QString());
    // The command travels over TCP, so its arrival is waited for. The log is tested for emptiness
    // first because back() needs an entry.
    if (commandSent)
        QTRY_VERIFY(!link.Controller.Log.isEmpty() && link.Controller.Log.back().Text == "get,sys,time");
    // An accepted start sets the delay to 8, keeps the whole image in memory and clears
    // InfoLoaded. A refused one leaves 0, no image and InfoLoaded at 1.
    QCOMPARE(Form1->FwUploadStartDelay, countdown ? 8 : 0);
    QCOMPARE(Form1->FirmwareImage, countdown ? image : QByteArray());
    QCOMPARE(Form1->InfoLoaded, quint8(countdown ? 0 : 1));
    // Even after an accepted start the state is still 0 here, because the countdown has only just
    // been set.
    QCOMPARE(Form1->FwUploadState, quint8(0));
}

// A long file name or status line must not widen the firmware column: the buttons would move under the pointer
// during a transfer and the command messages would be squeezed to nothing.
void FirmwareUploadTest::longTexts_moveNoColumn()
{
    DataDebugPage page;
    page.resize(1000, 560);
    page.show();
    // The geometry is reliable only once the window is on screen, so the reference values are
    // taken after this.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QRect before = page.Button49->geometry();
    const int messagesWidth = page.CommandMessagesGroup->width();

    page.Text133->setText("controller-firmware-for-the-second-series-with-a-long-name-V1.23_45.bin");
    page.Text134->setText("INTERFACE CLOSED - PLEASE CONNECT TO CONTROLLER");
    // Setting a text only marks the layout as outdated. Without activating it and handling the
    // pending events, the old geometry would be compared with itself.
    page.layout()->activate();
    QCoreApplication::processEvents();

    QCOMPARE(page.Button49->geometry(), before);
    QCOMPARE(page.CommandMessagesGroup->width(), messagesWidth);
    // The status line stays readable in full: it takes more lines instead.
    QVERIFY(page.Text134->height() >= page.Text134->heightForWidth(page.Text134->width()));
}

// Creates a QApplication, which the widgets need. The moc file is included after it because the
// class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(FirmwareUploadTest)
#include "firmware_upload_test.moc"
