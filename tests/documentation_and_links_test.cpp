/*
 * Drives the program's real windows through Qt Test and checks what a user would get: the document
 * shown, the link opened, the note raised, the tool started. One suite covers the documentation
 * viewers and builds windows, a program folder and a web server anew for each test. The other
 * covers links, the terms window and helper processes; it keeps one set of windows and renews only
 * the folder and the recorded results. Both point Form1->ProgramDir at a temporary folder, so the
 * windows have to exist before a test sets up its files. Results are read back from shared records
 * such as Form7->Shown, Windows->Opened and Web->Requests, and main joins the outcome of both
 * suites.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "link/desktop_open.h"
#include "link/ini_file.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "link/windows1252.h"
#include "local_web_server.h"
#include "services/documentation_viewer_windows.h"
#include "services/doku_page.h"
#include "services/help_support_page.h"
#include "services/process_helpers_window.h"
#include "services/terms_window.h"
#include "test_files.h"
#include "test_windows.h"
#include "workbench/home_page.h"
#include "workbench/main_window.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/settings_read_rules.h"
#include "workbench/windows.h"

namespace {

// Gives an empty string when no note was shown, so a comparison fails with a readable message
// instead of reading the last entry of an empty list.
QString LastNote()
{
    return Form7->Shown.isEmpty() ? QString() : Form7->Shown.last().Text;
}

} // namespace

// The viewers keep state for the run: each test starts with windows of its own.
class DocumentationViewersTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;
    // Stands in for the installation folder; the viewers' local documents lie in its Dateien
    // subfolder.
    QTemporaryDir *Program = nullptr;
    // Records each request path in Requests, in order, which lets tests prove both what was asked
    // and that nothing was asked.
    LocalWebServer *Web = nullptr;

    // Adds its own slash, as path() has none at its end; Form1->ProgramDir by contrast carries a
    // trailing slash.
    QString Files() const { return Program->path() + "/Dateien/"; }
    // The DOKU page's documents: online at /doku_de.pdf (and its "X" form), locally as doku_de.pdf.
    void ServeDoku(int xStatus, int plainStatus, const QByteArray &plainType = "application/pdf")
    {
        // The two addresses get separate answers, so a test can fail the first and let the second
        // succeed.
        Web->Answer("/doku_de.pdfX", xStatus, "application/pdf", PdfBytes("X"));
        // Any type other than PDF gets an HTML body, so the content agrees with the announced
        // type.
        Web->Answer("/doku_de.pdf", plainStatus, plainType,
                    plainType == "application/pdf" ? PdfBytes("online") : QByteArray("<html>moved</html>"));
        // Stored without the X: the viewer appends it for its first attempt, as the recorded
        // requests show.
        Form1->DokuDocUrl = Web->Url("/doku_de.pdf");
        Form1->DokuDocUrlEn = Web->Url("/doku_en.pdf");
        // The viewers go to the web only once this text is set. With addresses alone they stay
        // local, which eachPageShowsItsLocalDocument checks.
        Form1->Text94->setText("ONLINE");
    }
    // Loading hangs on the tab change, so a repeated visit needs another tab in between.
    void VisitDoku() { Form1->TabControl1->setCurrentWidget(Form1->TabItem7); }

private slots:
    void init()
    {
        // The windows come first, because the lines below already write to Form1.
        Windows = new TestWindows;
        Program = new QTemporaryDir;
        QDir(Program->path()).mkpath("Dateien");
        // Both language variants of each document are there, so a wrong choice shows up as a wrong
        // path and not as a missing file.
        for (const char *file : {"parameter_de.pdf", "parameter_en.pdf", "parametervaskor_de.pdf",
                                 "parametervaskor_en.pdf", "doku_de.pdf", "doku_en.pdf", "help_de.pdf", "help_en.pdf"})
            WriteBytes(Files() + file, PdfBytes(file));
        Form1->ProgramDir = Program->path() + "/";
        // Starts without answers; a test that wants the web sets them itself.
        Web = new LocalWebServer;
    }
    void cleanup()
    {
        // The folder goes last, since the viewers in the windows show documents from it.
        delete Web;
        delete Windows;
        delete Program;
    }

    // Qt Test calls the slot ending in _data first, then runs its partner once per row, with init
    // and cleanup around each row.
    void eachPageShowsItsLocalDocument_data();
    void eachPageShowsItsLocalDocument();
    void plainAddressAfterTheXFails();
    void localDocumentWhenOnlineFails_data();
    void localDocumentWhenOnlineFails();
    void missingLocalDocument();
    void languageChangeLoadsTheOtherVariant();
};

// Links, side tools, the terms window and the process routines keep nothing between tests but what init resets,
// so they share one set of windows.
class LinksAndToolsTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;
    // Renewed for each test although the windows stay, so files written by one test are gone in
    // the next.
    QTemporaryDir *Program = nullptr;

    QString Files() const { return Program->path() + "/Dateien/"; }

private slots:
    void initTestCase()
    {
        Windows = new TestWindows;
        // Shown once for the whole suite, because simulated clicks and key presses need widgets
        // that are on screen.
        Form1->show();
    }
    // Runs after the last cleanup, so the program folder is already gone by then.
    void cleanupTestCase() { delete Windows; }
    void init()
    {
        Program = new QTemporaryDir;
        QDir(Program->path()).mkpath("Dateien");
        Form1->ProgramDir = Program->path() + "/";
        // Fresh tool objects drop any Path, Arguments and Started id that the previous test left
        // in the shared Form1.
        Form1->NetworkTool = SideTool("lanvisor.exe");
        Form1->RemoteSupportTool = SideTool("Tavrodesk.exe");
        Windows->Opened.clear();
        // Nothing reaches the real desktop: the opener only records the address and reports
        // success. It is installed before each test because failedOpenShowsNote replaces it with
        // one that reports failure.
        DesktopOpen::Install([this](const QUrl &url) {
            Windows->Opened.append(url);
            return true;
        });
        // Form7 outlives the single test, so notes from the one before would otherwise count in
        // this one.
        Form7->Shown.clear();
    }
    void cleanup() { delete Program; }

    void termsAndReadMe();
    void readMeStaysWhenRestored();
    void textDecoding_data();
    void textDecoding();

    void webLinks_data();
    void webLinks();
    void mailLinks_data();
    void mailLinks();
    void failedOpenShowsNote();

    void sideToolStartedOnceWithItsArguments();
    void sideToolFailures();
    void sideToolPlacesFromSettings();
    void processHelpers();
};

void DocumentationViewersTest::eachPageShowsItsLocalDocument_data()
{
    // The viewer, label and area columns hold object names that the test looks up below Form1; a
    // subTab of -1 means the page has no inner tabs.
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("subTab");
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("inset");
    QTest::newRow("SETTING/MAIN") << 3 << 0 << "Form11"
                                  << "Label2"
                                  << "Rectangle8"
                                  << "parameter_de.pdf" << 10;
    QTest::newRow("SETTING/AUTO-VASKOR") << 3 << 2 << "Form14"
                                         << "Label9"
                                         << "Rectangle46"
                                         << "parametervaskor_de.pdf" << 10;
    QTest::newRow("DOKU") << 7 << -1 << "Form12"
                          << "Label3"
                          << "Rectangle17"
                          << "doku_de.pdf" << 0;
    QTest::newRow("HELP/SUPPORT") << 8 << -1 << "Form13"
                                  << "Label4"
                                  << "Rectangle18"
                                  << "help_de.pdf" << 0;
}

void DocumentationViewersTest::eachPageShowsItsLocalDocument()
{
    QFETCH(int, tab);
    QFETCH(int, subTab);
    QFETCH(QString, viewer);
    QFETCH(QString, label);
    QFETCH(QString, area);
    QFETCH(QString, file);
    QFETCH(int, inset);
    // Before the firmware check has reached the web, no viewer asks it.
    for (QString TForm1::*address :
         {&TForm1::ParaDocUrl, &TForm1::ParaVaskorDocUrl, &TForm1::DokuDocUrl, &TForm1::HelpDocUrl})
        Form1->*address = Web->Url("/document.pdf");
    // A request would succeed here, so a viewer that did ask the web would show up both in
    // Requests and in its label.
    Web->Answer("/document.pdfX", 200, "application/pdf", PdfBytes("online"));
    Form1->show();
    Form1->ComboBox2->setCurrentIndex(2);
    // The inner tab is chosen before the outer one, so the wanted page is the one that opens.
    if (subTab >= 0)
        Form1->TabControl4->setCurrentIndex(subTab);
    Form1->TabControl1->setCurrentIndex(tab);

    // Laid over the page's area, following its size.
    auto *shown = static_cast<DocumentationViewer *>(Form1->findChild<QWidget *>(viewer));
    // A failed lookup gives null, and the cast keeps it null, so this stops the test before the
    // pointer is used.
    QVERIFY(shown);
    auto *status = Form1->findChild<QLabel *>(label);
    auto *place = Form1->findChild<QWidget *>(area);
    QCOMPARE(status->text(), QString("OFFLINEVERSION"));
    QCOMPARE(shown->Shown, Files() + file);
    // State 2 goes with a local document, 1 with an online one and 0 with none, as the tests of
    // this suite check side by side.
    QCOMPARE(shown->ViewerState, 2);
    QCOMPARE(shown->Document->pageCount(), 1);
    QCOMPARE(shown->parentWidget(), place);
    QVERIFY(shown->isVisible());
    // The inset counts in full at the left and by half at the bottom. For an area of 800 by 600
    // and an inset of 10 the viewer lies at 10, 0 with 790 by 595; with 0 it fills the area. The
    // check is retried because layouts settle in the event loop.
    QTRY_COMPARE(shown->geometry(), QRect(inset, 0, place->width() - inset, place->height() - inset / 2));
    // The viewer has to follow a later change of size as well, not only fit when first laid out.
    Form1->resize(Form1->width() + 120, Form1->height() + 60);
    QTRY_COMPARE(shown->geometry(), QRect(inset, 0, place->width() - inset, place->height() - inset / 2));
    // Another page hides it; coming back shows it again without loading anew.
    Form1->TabControl1->setCurrentIndex(0);
    QVERIFY(!shown->isVisible());
    // Comparing the document object, not just its path, tells a kept document from one that was
    // loaded again.
    QPdfDocument *loaded = shown->Document;
    Form1->TabControl1->setCurrentIndex(tab);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->Document, loaded);
    // Gives a late request time to arrive before the list is checked for being empty.
    QTest::qWait(20);
    QVERIFY(Web->Requests.isEmpty());
}

void DocumentationViewersTest::plainAddressAfterTheXFails()
{
    ServeDoku(404, 200);
    VisitDoku();
    // Nothing is claimed before the document has arrived.
    QCOMPARE(Form1->TabItem7->Label3->text(), QString("LOADING..."));
    // The answers come in through the event loop, hence the retrying comparison; all checks below
    // rely on the load being finished.
    QTRY_COMPARE(Form1->TabItem7->Label3->text(), QString("ONLINEVERSION"));
    // Exactly two requests in this order: the X form first, the plain address only after its 404.
    QCOMPARE(Web->Requests, QStringList({"/doku_de.pdfX", "/doku_de.pdf"}));
    QCOMPARE(Form12->ViewerState, 1);
    // Shown names the address that delivered the document, so it ends without the X.
    QCOMPARE(Form12->Shown, Web->Url("/doku_de.pdf"));
    // A later failure of the page falls back to the local document.
    Form12->WebBrowser1NavigateError();
    // Compared without retrying: the fallback is complete when the error handler returns.
    QCOMPARE(Form1->TabItem7->Label3->text(), QString("OFFLINEVERSION"));
    QCOMPARE(Form12->ViewerState, 2);
}

void DocumentationViewersTest::localDocumentWhenOnlineFails_data()
{
    QTest::addColumn<int>("xStatus");
    QTest::addColumn<int>("plainStatus");
    QTest::addColumn<QByteArray>("plainType");
    QTest::newRow("both 404") << 404 << 404 << QByteArray("application/pdf");
    // A status of 200 is not enough; an answer that is no PDF counts as a failure and leads to the
    // local document.
    QTest::newRow("a page in place of the PDF") << 404 << 200 << QByteArray("text/html");
    // Other error codes than 404 have to take the same path through both addresses.
    QTest::newRow("server error") << 500 << 503 << QByteArray("application/pdf");
}

void DocumentationViewersTest::localDocumentWhenOnlineFails()
{
    QFETCH(int, xStatus);
    QFETCH(int, plainStatus);
    QFETCH(QByteArray, plainType);
    ServeDoku(xStatus, plainStatus, plainType);
    VisitDoku();
    QTRY_COMPARE(Form1->TabItem7->Label3->text(), QString("OFFLINEVERSION"));
    // One request for each address, with no further attempt before the local document is taken.
    QCOMPARE(Web->Requests.size(), 2);
    QCOMPARE(Form12->Shown, Files() + "doku_de.pdf");
    // Online, the page keeps the local document: another visit asks nothing.
    Form1->TabControl1->setCurrentIndex(0);
    VisitDoku();
    // A request wrongly sent by the second visit would need a moment to reach the server, so the
    // count is read after a pause.
    QTest::qWait(50);
    QCOMPARE(Web->Requests.size(), 2);
}

void DocumentationViewersTest::missingLocalDocument()
{
    // init wrote this file; it is removed before the visit because the viewer looks for it when
    // the page opens.
    QFile::remove(Files() + "doku_de.pdf");
    VisitDoku();
    QCOMPARE(Form1->TabItem7->Label3->text(), "FILE \"" + Files() + "doku_de.pdf\" NOT FOUND");
    // A failed load leaves neither a state nor a path behind, so nothing suggests that a document
    // is shown.
    QCOMPARE(Form12->ViewerState, 0);
    QVERIFY(Form12->Shown.isEmpty());
}

void DocumentationViewersTest::languageChangeLoadsTheOtherVariant()
{
    // Index 0 picks the documents ending in _de and index 1 those ending in _en.
    Form1->ComboBox3->setCurrentIndex(0);
    VisitDoku();
    QCOMPARE(Form12->Shown, Files() + "doku_de.pdf");
    Form1->ComboBox3->setCurrentIndex(1);
    // Changing the language leaves the page and resets its loaded mark. Both matter: the next
    // visit is then a real tab change, and it loads again instead of keeping the old variant.
    QCOMPARE(Form1->TabControl1->currentIndex(), 0);
    QCOMPARE(Form1->DokuViewerLoaded, quint8(0));
    VisitDoku();
    QCOMPARE(Form12->Shown, Files() + "doku_en.pdf");
    QCOMPARE(Form1->TabItem7->Label3->text(), QString("OFFLINEVERSION"));

    // Online, the other language starts over with the online addresses, although the local one was shown.
    ServeDoku(404, 404);
    Form1->ComboBox3->setCurrentIndex(0);
    VisitDoku();
    // The German local document had been shown earlier in this test, yet the online addresses are
    // tried again before it is used.
    QTRY_COMPARE(Web->Requests, QStringList({"/doku_de.pdfX", "/doku_de.pdf"}));
    QTRY_COMPARE(Form12->Shown, Files() + "doku_de.pdf");
    QCOMPARE(Form1->TabItem7->Label3->text(), QString("OFFLINEVERSION"));
}

void LinksAndToolsTest::termsAndReadMe()
{
    // The byte fc is the ü of Windows-1252 and no valid UTF-8, so the text has to pass through the
    // fallback decoding. The line end of two characters becomes a single one in the memo.
    WriteBytes(Files() + "terms.txt", "Nutzungsbedingungen f\xfcr alle\r\n");
    QTest::mouseClick(Form1->TabItem1->Button1, Qt::LeftButton);
    QVERIFY(Form5->isVisible());
    QCOMPARE(Form5->windowTitle(), QString("Terms"));
    QCOMPARE(Form5->Memo1->toPlainText(), QString("Nutzungsbedingungen für alle\n"));
    QTest::mouseClick(Form5->Button17, Qt::LeftButton);
    QVERIFY(!Form5->isVisible());

    const QString readMe = Windows->DocumentsDir() + "/ReadMe.tmp";
    // Begins with the UTF-8 mark, which must not appear in the text; e2 80 93 is the en dash.
    WriteBytes(readMe, "\xef\xbb\xbfNeue Firmware \xe2\x80\x93 bitte lesen");
    // The name has to be set before show, as opening the window is what reads the file, deletes it
    // and clears the name.
    Form5->ReadMeFileName = readMe;
    Form5->show();
    QCOMPARE(Form5->windowTitle(), QString("ReadMe"));
    QCOMPARE(Form5->Memo1->toPlainText(), QString("Neue Firmware – bitte lesen"));
    QVERIFY(!QFile::exists(readMe));
    QVERIFY(Form5->ReadMeFileName.isEmpty());
    Form5->close();

    // Shown once: the next opening shows the terms; a missing terms file leaves the text as it was.
    QFile::remove(Files() + "terms.txt");
    // With the name cleared, opening chooses the terms again: the title changes even though there
    // is no file to fill the memo from.
    Form1->Button1Click();
    QCOMPARE(Form5->windowTitle(), QString("Terms"));
    QCOMPARE(Form5->Memo1->toPlainText(), QString("Neue Firmware – bitte lesen"));
}

// Minimising and restoring the read-me brings the window back as it was, not with the terms.
void LinksAndToolsTest::readMeStaysWhenRestored()
{
    // The terms file exists on purpose: if restoring loaded the text again, the memo would read
    // Terms and the test would fail.
    WriteBytes(Files() + "terms.txt", "Terms");
    const QString readMe = Windows->DocumentsDir() + "/ReadMe.tmp";
    WriteBytes(readMe, "Read me");
    // The window is shared between tests, and showing one that is already open would not count as
    // a new opening.
    Form5->close();
    Form5->ReadMeFileName = readMe;
    Form5->show();
    // Minimising is only meaningful once the window system has really put the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(Form5));
    QCOMPARE(Form5->Memo1->toPlainText(), QString("Read me"));
    Form5->showMinimized();
    QTRY_VERIFY(Form5->isMinimized());
    Form5->showNormal();
    QTRY_VERIFY(!Form5->isMinimized());
    // Lets events still queued from restoring be handled, so a late reload could not slip past the
    // checks.
    QCoreApplication::processEvents();
    QCOMPARE(Form5->windowTitle(), QString("ReadMe"));
    QCOMPARE(Form5->Memo1->toPlainText(), QString("Read me"));
    Form5->close();
}

void LinksAndToolsTest::textDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Decoding leaves line ends as they are; it is the memo that joins the two characters into
    // one.
    QTest::newRow("plain ASCII") << QByteArray("CLOSE\r\n") << "CLOSE\r\n";
    // The letter e is written as 65 because a hex escape takes in every hex digit that follows,
    // and a plain e would be one.
    QTest::newRow("UTF-8 without mark") << QByteArray("Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac") << "Grüße €";
    QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbf\xc3\xa4") << "ä";
    // The length is given because the data holds zero bytes, at which a plain string would end.
    // The mark ff fe means low byte first, so e4 00 is ä and 20 00 a blank.
    QTest::newRow("UTF-16 with mark") << QByteArray("\xff\xfe\xe4\x00\x20\x00", 6) << "ä ";
    QTest::newRow("Windows-1252") << QByteArray("Gr\xfc\xdf\x65 \x80") << "Grüße €";
    // The decision covers the whole text. c3 a4 alone would be a valid ä, but the single e4 at the
    // end is not valid UTF-8, so each byte is read as one character: Ã, ¤ and finally ä.
    QTest::newRow("broken UTF-8 is Windows-1252") << QByteArray("\xc3\xa4 und \xe4") << "Ã¤ und ä";
}

void LinksAndToolsTest::textDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fromMarkedUtf8OrWindows1252(bytes), text);
}

void LinksAndToolsTest::webLinks_data()
{
    // The handler column is the object name of the control to click, or MenuItem2 for the menu
    // entry.
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web address") << "Text12"
                                 << "https://www.velantor.example" << true;
    QTest::newRow("logo") << "Image1"
                          << "https://www.velantor.example" << true;
    QTest::newRow("controller picture") << "Image3"
                                        << "https://www.velantor.example/controller/" << true;
    QTest::newRow("download") << "Button91"
                              << "http://www.velantor.example/download/" << true;
    QTest::newRow("video") << "Image4"
                           << "https://www.velantor.example/videos/" << true;
    QTest::newRow("support videos") << "Button89"
                                    << "https://www.velantor.example/how-to/" << true;
    QTest::newRow("firmware web site") << "MenuItem2"
                                       << "https://www.velantor.example/firmware/" << true;
    // Refused addresses must not even reach the opener; the test expects an empty Opened list and
    // a note.
    QTest::newRow("a local file is refused") << "Button91"
                                             << "file:///etc/passwd" << false;
    // A bare path has no scheme at all and is refused like a wrong one.
    QTest::newRow("a program is refused") << "Image3"
                                          << "/usr/bin/xterm" << false;
    QTest::newRow("another scheme is refused") << "Image4"
                                               << "javascript:alert(1)" << false;
    QTest::newRow("firmware web site: a local file is refused") << "MenuItem2"
                                                                << "file:///usr/bin/xterm" << false;
    // An empty address is treated as a failure too: the note appears with nothing after its line
    // break.
    QTest::newRow("no address") << "Button89"
                                << "" << false;
}

void LinksAndToolsTest::webLinks()
{
    QFETCH(QString, handler);
    QFETCH(QString, address);
    QFETCH(bool, opened);
    TForm1 *f = Form1;
    // Each link source gets the same address, so the row's handler alone decides which of them is
    // put to use.
    f->TabItem1->Text12->setText(address);
    f->ControllerImageLink = address;
    f->SoftwareDownloadLink = address;
    f->VideoLink = address;
    f->SupportVideosLink = address;
    f->FirmwareWebsiteLink = address;
    // The control must lie on the page in front to be clicked; all but two of the widgets used
    // here are on TabItem1.
    QWidget *page = f->TabItem1;
    if (handler == "Image3")
        page = f->TabItem2;
    if (handler == "Button89")
        page = f->TabItem10;
    f->TabControl1->setCurrentWidget(page);
    f->TabItem1->Image4->show();
    // A menu entry is an action and not a widget, so the widget search below would not find it.
    if (handler == "MenuItem2") {
        f->MenuItem2->trigger();
    } else {
        auto *control = f->findChild<QWidget *>(handler);
        QVERIFY(control);
        QTest::mouseClick(control, Qt::LeftButton);
    }

    if (opened) {
        // Compares the whole list, which also proves that one click opens the address only once.
        QCOMPARE(Windows->Opened, QList<QUrl>{QUrl(address)});
        QVERIFY(Form7->Shown.isEmpty());
    } else {
        QVERIFY(Windows->Opened.isEmpty());
        // The note quotes the address as it was entered, so the user can see which link failed.
        QCOMPARE(LastNote(), "THE LINK COULD NOT BE OPENED:\n\r" + address);
    }
}

void LinksAndToolsTest::mailLinks_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QByteArray>("url");
    // The subject is the heading followed by -Anfrage and a blank, which is why %20 stands before
    // the body.
    QTest::newRow("sales") << "Text81"
                           << "sales@velantor.example"
                           << "VERTRIEB"
                           << QByteArray(
                                  "mailto:sales@velantor.example?subject=VERTRIEB-Anfrage%20&Body=Ihre%20Nachricht");
    // Blanks around the address are dropped. In the heading a blank becomes %20, the ampersand %26
    // so that it does not start a new field, and Ü its two UTF-8 bytes %C3%9C.
    QTest::newRow("support, blanks and umlauts")
        << "Text5"
        << " support@velantor.example "
        << "TECHNISCHER SUPPORT & KUNDENDIENST Ü"
        << QByteArray("mailto:support@velantor.example?subject=TECHNISCHER%20SUPPORT%20%26%20KUNDENDIENST%20%C3%9C-"
                      "Anfrage%20&Body=Ihre%20Nachricht");
    // The question mark inside the address turns into %3F, so cc stays part of the recipient's
    // text and does not become a field of its own.
    QTest::newRow("no second recipient through the address")
        << "Text81"
        << "a@b.example?cc=c@d.example"
        << "X" << QByteArray("mailto:a@b.example%3Fcc=c@d.example?subject=X-Anfrage%20&Body=Ihre%20Nachricht");
}

void LinksAndToolsTest::mailLinks()
{
    QFETCH(QString, handler);
    QFETCH(QString, address);
    QFETCH(QString, heading);
    QFETCH(QByteArray, url);
    HomePage *home = Form1->TabItem1;
    (handler == "Text81" ? home->Text81 : home->Text5)->setText(address);
    (handler == "Text81" ? home->Text9 : home->Text3)->setText(heading);
    QTest::mouseClick(Form1->findChild<QWidget *>(handler), Qt::LeftButton);
    QCOMPARE(Windows->Opened.size(), 1);
    // The encoded bytes are compared, because a readable form of the address would hide whether
    // %26 or a plain ampersand was sent.
    QCOMPARE(Windows->Opened[0].toEncoded(), url);
    QCOMPARE(Windows->Opened[0].scheme(), QString("mailto"));
}

void LinksAndToolsTest::failedOpenShowsNote()
{
    // Takes the place of the opener from init for this test only; the next init puts the recording
    // one back.
    DesktopOpen::Install([](const QUrl &) { return false; });
    Form1->TabItem1->Text5->setText("support@velantor.example");
    Form1->Text5Click();
    // For mail the note gives the plain address and not the whole mailto link.
    QCOMPARE(LastNote(), QString("THE LINK COULD NOT BE OPENED:\n\rsupport@velantor.example"));
    Form1->TabItem1->Text12->setText("https://www.velantor.example");
    // The keyboard reaches a text link as well.
    Form1->TabItem1->Text12->setFocus();
    QTest::keyClick(Form1->TabItem1->Text12, Qt::Key_Return);
    QCOMPARE(LastNote(), QString("THE LINK COULD NOT BE OPENED:\n\rhttps://www.velantor.example"));
}

void LinksAndToolsTest::sideToolStartedOnceWithItsArguments()
{
    // The stub writes each argument followed by a bar to calls.txt beside itself, one line per
    // start. Had the argument with the blank been split, the line would read two|words| and not
    // two words|. The sleep keeps it running while the second start is tried.
    const QString stub = Program->path() + "/netsetup-stub";
    WriteBytes(stub, "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$(dirname \"$0\")/calls.txt\"\necho >> \"$(dirname "
                     "\"$0\")/calls.txt\"\nsleep 10\n");
    // Without the right to execute, the script could not be started as a program.
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Form1->NetworkTool.Path = "netsetup-stub"; // relative: in the program folder
    Form1->NetworkTool.Arguments = QStringList{"--lan", "two words"};

    QTest::mouseClick(Form1->TabItem11->Button11, Qt::LeftButton);
    const QString calls = Program->path() + "/calls.txt";
    // The stub writes in its own time, so the file is polled until the line is there.
    QTRY_COMPARE(FileBytes(calls), QByteArray("--lan|two words|\n"));
    QVERIFY(Form1->NetworkTool.Started > 0);
    // Started holds the process id of the running copy, and Form4 is asked about that same id.
    QVERIFY(Form4->Runs(Form1->NetworkTool.Started));
    QVERIFY(Form7->Shown.isEmpty());

    // While it runs, no second copy, and no note.
    Form1->Button11Click();
    QVERIFY(Form7->Shown.isEmpty());
    // A second copy would need a moment to write its line; after the pause the file must still
    // hold one.
    QTest::qWait(100);
    QCOMPARE(FileBytes(calls), QByteArray("--lan|two words|\n"));

    Form4->KillProcess(Form1->NetworkTool.Started);
    // The next start depends on this: as long as the first copy counts as running, the button does
    // nothing.
    QTRY_VERIFY(!Form4->Runs(Form1->NetworkTool.Started));
    Form1->Button11Click();
    QTRY_COMPARE(FileBytes(calls), QByteArray("--lan|two words|\n--lan|two words|\n"));
    // Ends the second copy as well, so it does not outlast the test whose folder it runs from.
    Form4->KillProcess(Form1->NetworkTool.Started);
}

// The remote-support button says why its tool did not start; the network button stays silent.
void LinksAndToolsTest::sideToolFailures()
{
    QTest::mouseClick(Form1->TabItem10->Button44, Qt::LeftButton);
    // The fresh program folder holds no tool yet, so the first click finds no file and says where
    // it looked.
    QCOMPARE(Form7->Shown.size(), 1);
    QCOMPARE(Form7->Shown[0].Caption, QString("INFORMATION"));
    QCOMPARE(Form7->Shown[0].Text, "FILE \"Tavrodesk.exe\" NOT FOUND IN THE PATH\n\r\"" + Form1->ProgramDir + "\"");
    // Now the file is found but holds no program, which leads to the other note.
    WriteBytes(Program->path() + "/Tavrodesk.exe", "not a program");
    Form1->Button44Click();
    QCOMPARE(LastNote(), QString("FILE \"Tavrodesk.exe\" COULD NOT BE STARTED."));

    // From here on only the network button is used, so the count at the end belongs to it alone.
    Form7->Shown.clear();
    QTest::mouseClick(Form1->TabItem11->Button11, Qt::LeftButton);
    Form1->NetworkTool.Path = "/nowhere/lanvisor.exe";
    Form1->Button11Click();
    WriteBytes(Program->path() + "/lanvisor.exe", "not a program");
    // With an empty Path the tool falls back to its default name in the program folder, where the
    // unusable file now lies.
    Form1->NetworkTool.Path.clear();
    Form1->Button11Click();
    QCOMPARE(Form7->Shown.size(), 0);
    // None of the three failed starts may leave a process id, or a later click would take the tool
    // for running.
    QCOMPARE(Form1->NetworkTool.Started, 0);
}

void LinksAndToolsTest::sideToolPlacesFromSettings()
{
    const QString path = Windows->DocumentsDir() + "/registration.ini";
    // An empty value keeps the default name. The arguments are split at blanks except inside
    // quotes, so this line gives --port, 5000 and C:\a b, with the backslash kept.
    WriteBytes(path, "[SETTING]\r\nNetworkTool=/opt/tools/lanvisor\r\nNetworkToolArguments=--port 5000 \"C:\\a b\"\r\n"
                     "RemoteSupportTool=\r\n");
    Form1->ReadSideTools(IniFile(path), SettingsCopy::Default);
    // An absolute path is used as it stands; the program folder is put in front only of relative
    // ones.
    QCOMPARE(Form1->NetworkTool.File(Form1->ProgramDir), QString("/opt/tools/lanvisor"));
    QCOMPARE(Form1->NetworkTool.Arguments, QStringList({"--port", "5000", "C:\\a b"}));
    QCOMPARE(Form1->RemoteSupportTool.File(Form1->ProgramDir), Form1->ProgramDir + "Tavrodesk.exe");
    // The user copy replaces only what it names.
    WriteBytes(path, "[SETTING]\r\nRemoteSupportTool=tools/remote\r\n");
    // Read after the default copy, as in layers: the network tool keeps its earlier value because
    // this file does not mention it.
    Form1->ReadSideTools(IniFile(path), SettingsCopy::User);
    QCOMPARE(Form1->NetworkTool.File(Form1->ProgramDir), QString("/opt/tools/lanvisor"));
    QCOMPARE(Form1->RemoteSupportTool.File(Form1->ProgramDir), Form1->ProgramDir + "tools/remote");
}

void LinksAndToolsTest::processHelpers()
{
    const QString stub = Program->path() + "/helper-stub";
    WriteBytes(stub, "#!/bin/sh\nsleep 10\n");
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Starting through Form4 is what makes the process one of its own, which KillProcess requires
    // further down.
    const qint64 pid = Form4->StartProgram(stub, {});
    QVERIFY(pid > 0);

    QString ids;
    QVERIFY(Form4->SearchProcessIDs("helper-stub", ids));
    // Each id is followed by a comma, the last one too. Splitting there and comparing whole
    // entries keeps 123 from being found within 1234.
    QVERIFY(ids.endsWith(','));
    QVERIFY(ids.split(',').contains(QString::number(pid)));
    // Finding nothing still counts as a successful search, and it clears the ids left from the one
    // before.
    QVERIFY(Form4->SearchProcessIDs("no-such-program-here", ids));
    QCOMPARE(ids, QString());

    // A process this program did not start is never ended, nor is id 0.
    QProcess other;
    other.start("sleep", {"10"});
    QVERIFY(other.waitForStarted());
    Form4->KillProcess(other.processId());
    Form4->KillProcess(0);
    // A timeout gives false, so this says that the foreign process is still alive after 200 ms.
    QVERIFY(!other.waitForFinished(200));
    QVERIFY(Form4->Runs(pid));
    // The test started this process itself and therefore has to end it and wait for it.
    other.kill();
    other.waitForFinished();

    Form4->KillProcess(pid);
    // The id counts as ended as soon as KillProcess returns, whereas the system may still list the
    // process for a while.
    QVERIFY(!Form4->Runs(pid));
    // Gone, or ended and waiting to be reaped by the system.
    QTRY_VERIFY(!FileBytes(QStringLiteral("/proc/%1/stat").arg(pid)).contains(") S "));
}

int main(int argc, char *argv[])
{
    // Has to exist before any window is created, and serves both suites.
    QApplication application(argc, argv);
    DocumentationViewersTest viewers;
    LinksAndToolsTest links;
    // The single bar runs both suites even when one reports failures, where a double bar would
    // skip the second; the result is zero only if both passed.
    return QTest::qExec(&viewers, argc, argv) | QTest::qExec(&links, argc, argv);
}

#include "documentation_and_links_test.moc"
