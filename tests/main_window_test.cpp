/*
 * Exercises the main window and its companion windows: the state they start in, tab changes,
 * refused and granted closing, size limits and keyboard use. A new TestWindows is made before each
 * case and deleted after it, so that a case starts from newly made windows. The cases reach these
 * through global pointers such as Form1 and Form7, set state fields like FwUploadState by hand to
 * bring about a situation, then act through Qt calls and read back widgets and fields. VersionText
 * and FirstStartSize are checked as plain functions, the latter wholly from a table of values.
 */
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/factory_page.h"
#include "projects/product_list_window.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_restore_page.h"
#include "recording/chart_window.h"
#include "services/documentation_viewer_windows.h"
#include "test_windows.h"
#include "workbench/data_debug_page.h"
#include "workbench/focus_window.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_key_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_key_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/special_setting_dialog.h"
#include "workbench/splash_window.h"
#include "workbench/system_page.h"
#include "workbench/tab_visibility.h"
#include "workbench/version_text.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

class MainWindowTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    // Qt Test calls init before and cleanup after every test function, and again for each row of a
    // _data table, also when a check in between has failed.
    void init() { Windows = new TestWindows; }
    void cleanup() { delete Windows; }

    // The first two numbers follow the V and the last two the R, without padding: 2, 0, 1, 28
    // gives "V2.0 R1.28".
    void versionText_data()
    {
        QTest::addColumn<QList<int>>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.0.1.28") << QList<int>{2, 0, 1, 28} << "V2.0 R1.28";
        QTest::newRow("10.0.0.0") << QList<int>{10, 0, 0, 0} << "V10.0 R0.0";
    }
    void versionText()
    {
        QFETCH(QList<int>, version);
        QFETCH(QString, text);
        QCOMPARE(VersionText(version[0], version[1], version[2], version[3]), text);
    }

    void everyWindowExistsOnce()
    {
        // Pointers to void let windows of unrelated classes share one list; only their being set
        // is checked. Form20 is left out because the splash is a local TForm20 in
        // splash_closesOnFirstTimerTick.
        const QList<const void *> windows = {Form1,  Form2,  Form3,  Form4,  Form5,  Form6,  Form7,
                                             Form8,  Form9,  Form10, Form11, Form12, Form13, Form14,
                                             Form15, Form16, Form17, Form18, Form19, Form21, OKBottomDlg1};
        for (const void *window : windows)
            QVERIFY(window);
        QCOMPARE(Form1->GetVersion(), VersionText(WORKBENCH_VERSION_MAJOR, WORKBENCH_VERSION_MINOR,
                                                  WORKBENCH_VERSION_PATCH, WORKBENCH_VERSION_TWEAK));
    }

    // Enter and Return press the focused button in the main window and in the secondary windows, as Space does; a
    // disabled button stays unpressed.
    void enterPressesTheFocusedButton()
    {
        InterfacePage *page = Form1->TabItem11;
        // 502 differs from the 5000 that Button13 enters, so an unchanged value proves that the
        // key did nothing while the button was disabled.
        page->NumberBox1->setValue(502);
        page->Button13->setEnabled(false);
        QTest::keyClick(page->Button13, Qt::Key_Return);
        QCOMPARE(page->NumberBox1->value(), 502);
        page->Button13->setEnabled(true);
        QTest::keyClick(page->Button13, Qt::Key_Return);
        QCOMPARE(page->NumberBox1->value(), 5000);

        Form1->TabItem13->Edit17->setText("5,3,1");
        Form9->MyShow(1);
        QVERIFY(Form9->isVisible());
        // Qt reports the keypad's Enter and the main Return as different keys, so both need
        // handling; this covers Enter, in a secondary window.
        QTest::keyClick(Form9->Button1, Qt::Key_Enter);
        QVERIFY(!Form9->isVisible());
    }

    // A start without saved bounds fits the designed size into the screen's work area, frame included, but never
    // below the minimum.
    void firstStartSize_data()
    {
        // The expected sizes leave 16 pixels of width and 48 of height for the frame. On the
        // laptop 736 - 48 = 688 cuts the height, while the width of 1024 fits into 1366 - 16. The
        // small screen is cut both ways, to 1008 x 720. The tiny one would leave 784 x 552, so the
        // minimum of 900 x 600 wins although it exceeds the work area.
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QSize>("size");
        QTest::newRow("large screen keeps the design") << QRect(0, 0, 1920, 1050) << QSize(1024, 768);
        QTest::newRow("laptop with a panel") << QRect(0, 32, 1366, 736) << QSize(1024, 688);
        QTest::newRow("small screen") << QRect(0, 0, 1024, 768) << QSize(1008, 720);
        QTest::newRow("tiny screen stops at the minimum") << QRect(0, 0, 800, 600) << QSize(900, 600);
    }
    void firstStartSize()
    {
        QFETCH(QRect, workArea);
        QFETCH(QSize, size);
        QCOMPARE(FirstStartSize(QSize(1024, 768), QSize(900, 600), workArea), size);
    }

    void createHandler_initialState()
    {
        for (QTabWidget *tabs : {Form1->TabControl1, Form1->TabControl2, Form1->TabControl3, Form1->TabControl4,
                                 Form1->TabControl5, Form1->TabItem4->TabControl6})
            QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(!TabVisible(Form1->TabControl4, Form1->TabItem16));
        QVERIFY(!TabVisible(Form1->TabControl5, Form1->TabItem17));
        QVERIFY(!TabVisible(Form1->TabControl5, Form1->TabItem22));
        QVERIFY(!TabVisible(Form1->TabControl2, Form1->TabItem18));
        QVERIFY(TabVisible(Form1->TabControl2, Form1->TabItem11));
        QVERIFY(Form1->TabItem8->Button108->isHidden());

        // These controls are faded out, not hidden, so they still occupy their place. Without the
        // mouse attribute an invisible control would catch the clicks meant for whatever lies
        // beneath it.
        for (QWidget *control : std::initializer_list<QWidget *>{
                 Form1->TabItem4->TabItem20->Text91, Form1->TabItem4->TabItem21->Text308, Form1->Text92,
                 Form1->TabItem4->TabItem20->Text132, Form1->RESTORE->Text254, Form1->TabItem14->Text96,
                 Form1->TabItem13->ProgressBar1, Form1->TabItem19->ProgressBar5, Form1->TabItem13->Rectangle40,
                 Form1->TabItem25->Rectangle58, Form1->TabItem4->Rectangle38}) {
            QCOMPARE(Opacity(control), 0.0);
            QVERIFY(control->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        QCOMPARE(Form1->TabItem11->Text101->text(), QString("FIRMWARE-DOWNLOAD"));
        QCOMPARE(TextColor(Form1->TabItem11->Text101), 0xFF0000FFu);
        QCOMPARE(Form1->Circle17->Fill(), 0x00000000u);
        QCOMPARE(Form1->Circle12->Fill(), 0xFFFF0000u);
        QCOMPARE(Form1->Text94->text(), QString());
        QCOMPARE(Form1->Text83->text(), QString("DISCONNECTED"));
        QCOMPARE(Form1->IdHTTP2->ConnectTimeoutMs, 2000);
        QVERIFY(!Form1->IdHTTP2->HandleRedirects);
    }

    void createHandler_makesDataAndInternFolders()
    {
        // The folder strings end in a slash because names are appended to them directly, as
        // InternDir is here: base + "Intern/".
        const QString base = QDir(Windows->DocumentsDir()).filePath("Ormix-Zuridizoda/");
        QCOMPARE(Form1->DataDir, base);
        QCOMPARE(Form1->InternDir, base + "Intern/");
        QVERIFY(QDir(Form1->InternDir).exists());
        QVERIFY(Form1->ProgramDir.endsWith('/'));
    }

    void closeDuringFirmwareUpload_isRefusedThenAllowed()
    {
        Form1->show();
        // A nonzero upload state makes close() return false and leaves the window open. The reason
        // given to the user is read from the texts Form7 has recorded; back at 0, the same call
        // succeeds.
        Form1->FwUploadState = 10;
        QVERIFY(!Form1->close());
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form7->Shown.size(), 1);
        QCOMPARE(Form7->Shown[0].Text, QString("FIRMWAREUPLOAD ACTIVE - PLEASE WAIT OR CANCEL FIRMWAREUPLOAD."));
        Form1->FwUploadState = 0;
        QVERIFY(Form1->close());
    }

    void closingMainWindow_endsProgramWhileOtherWindowsAreOpen()
    {
        Form1->show();
        // With a second window open, Qt's own rule of quitting when the last window closes cannot
        // end the loop, so the main window's closing has to do it.
        Form16->show();
        // Queued before exec(), this runs once the event loop has started. A normal quit makes
        // exec() return 0, while the three-second limit below makes it return 1, so a program that
        // keeps running fails the comparison instead of hanging.
        QTimer::singleShot(0, Form1, [] { Form1->close(); });
        // The limit ends with the test: fired later, it would end another test's loop.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QApplication::exit(1); });
        limit.start(3000);
        QCOMPARE(QApplication::exec(), 0);
    }

    void chartTab_bouncesBackAndOpensChartLater()
    {
        Form1->DokuViewerLoaded = 1;
        Form12->show();
        Form1->TabControl1->setCurrentWidget(reinterpret_cast<QWidget *>(Form1->TabItem7));
        // The index is taken before the chart tab is chosen, because that tab never stays current:
        // the selection springs back to this page and only ChartOpenDelay records that the chart
        // is due. The viewer must survive the detour, although really leaving the page closes it,
        // as leavingDoku_closesItsViewerButKeepsItLoaded shows.
        const int doku = Form1->TabControl1->currentIndex();
        Form1->TabControl1->setCurrentWidget(Form1->TabItem24);
        QCOMPARE(Form1->TabControl1->currentIndex(), doku);
        QCOMPARE(Form1->PreviousMainTab, doku);
        QCOMPARE(Form1->ChartOpenDelay, 2);
        QVERIFY(Form12->isVisible());
    }

    void firstVisitOfDevicePage_readsTheProductCatalogueOnce()
    {
        Form1->TabControl1->setCurrentWidget(Form1->TabItem5);
        QVERIFY(Form2->ListBox1->count() > 0);
        // Emptying the list makes a second reading visible: if the next visit read the catalogue
        // again, the count would not stay 0. The switch to tab 0 in between is needed because
        // selecting the current tab again changes nothing.
        Form2->ListBox1->clear();
        Form1->TabControl1->setCurrentIndex(0);
        Form1->TabControl1->setCurrentWidget(Form1->TabItem5);
        QCOMPARE(Form2->ListBox1->count(), 0);
    }

    void leavingDoku_closesItsViewerButKeepsItLoaded()
    {
        Form1->DokuViewerLoaded = 1;
        Form1->TabControl1->setCurrentWidget(reinterpret_cast<QWidget *>(Form1->TabItem7));
        Form12->show();
        Form1->TabControl1->setCurrentIndex(0);
        QVERIFY(!Form12->isVisible());
        QCOMPARE(Form1->DokuViewerLoaded, quint8(1));
    }

    void focusMove_commitsPendingEdit()
    {
        Form1->show();
        // Keyboard focus is only given within an active window, so the typing below would be
        // unreliable without this wait.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        auto *spin = new QDoubleSpinBox(Form1->TabItem13);
        // With tracking off, typed digits stay a pending edit until Enter or the loss of focus.
        // That is why the value is not yet 42 after the typing, and becomes 42 once FocusMove
        // takes the focus away. TabItem13 owns the box and deletes it.
        spin->setKeyboardTracking(false);
        spin->show();
        spin->setFocus();
        QTest::keyClicks(spin, "42");
        QVERIFY(spin->value() != 42.0);
        Form1->FocusMove();
        QCOMPARE(spin->value(), 42.0);
        QVERIFY(!spin->hasFocus());
        QVERIFY(!Form3->isVisible());
    }

    void splash_closesOnFirstTimerTick()
    {
        TForm20 splash(QString{});
        splash.show();
        QCOMPARE(splash.height(), 66);
        QVERIFY(splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->interval(), 1000);
        // Calling the handler directly saves waiting out the 1000 ms interval. The timer must stop
        // as well as the window close, or it would go on ticking for a closed splash.
        splash.Timer1Timer();
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1->isActive());
    }

    void minimumSize()
    {
        Form1->show();
        // Below the minimum each dimension is raised, so 700 x 500 ends as 900 x 600; the larger
        // size after it is taken unchanged.
        Form1->resize(700, 500);
        QCOMPARE(Form1->size(), QSize(900, 600));
        Form1->resize(1300, 900);
        QCOMPARE(Form1->size(), QSize(1300, 900));
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs the private slots. The
// moc file is included because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
