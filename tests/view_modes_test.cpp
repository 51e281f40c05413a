/*
 * Switches the main window between its three view modes and checks which tabs and which button
 * remain, then turns to the controller picture, the device list and the firmware note.
 * ChooseView() makes the change, ShownPlaces() turns the outcome into a list of names, and two
 * helpers check the layout of the tab bars and the tabs that must not change. The tests act on the
 * global windows, which init() sets up anew for each data row, so none relies on another. Web
 * answers come from a LocalWebServer that the test fills itself, and program files from a
 * temporary folder.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "link/colours.h"
#include "link/interface_page.h"
#include "link/shapes.h"
#include "local_web_server.h"
#include "projects/factory_page.h"
#include "projects/product_list_window.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_general_page.h"
#include "projects/project_information_page.h"
#include "projects/project_restore_page.h"
#include "services/documentation_viewer_windows.h"
#include "services/doku_page.h"
#include "test_windows.h"
#include "workbench/data_debug_page.h"
#include "workbench/editor_items.h"
#include "workbench/home_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_key_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_key_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/tab_visibility.h"
#include "workbench/windows.h"

namespace {

// The values are used as indexes into the view combo box, so their order must be that of its
// entries.
enum Mode { Minimum, Normal, Expert };

void ChooseView(Mode mode)
{
    Form1->ComboBox2->setCurrentIndex(mode);
}

// Each tab the view modes show or hide, and the delete-memory button, as "shown" in the given mode.
QStringList ShownPlaces()
{
    TForm1 *f = Form1;
    OwdDevicesPage *devices = f->TabItem4;
    // The table's order is the order of the result, and the expected lists in viewModeTable_data()
    // must follow it because the lists are compared entry by entry. The button is asked relative
    // to its page, so it counts as shown even while another tab covers that page.
    const struct
    {
        const char *name;
        bool shown;
    } places[] = {
        {"PROJECT", TabVisible(f->TabControl1, f->TabItem9)},
        {"PROJECT/GENERAL", TabVisible(f->TabControl3, f->GENERAL)},
        {"PROJECT/RESTORE", TabVisible(f->TabControl3, f->TabItem14)},
        {"PROJECT/EXPERT RESTORE", TabVisible(f->TabControl3, f->RESTORE)},
        {"PROJECT/COMMUNICATION/INFO", TabVisible(f->TabControl3, f->RESTOREINFORMATION)},
        {"SETTING", TabVisible(f->TabControl1, f->TabItem3)},
        {"SETTING/AUTO-VASKOR", TabVisible(f->TabControl4, f->TabItem19)},
        {"1-WIRE/OWD/AUTO-VASKOR", TabVisible(devices->TabControl6, devices->TabItem21)},
        {"1-WIRE/OWD STATISTIC", TabVisible(f->TabControl5, f->TabItem22)},
        {"Button109", devices->Button109->isVisibleTo(devices)},
    };
    QStringList shown;
    for (const auto &[name, visible] : places) {
        if (visible)
            shown << name;
    }
    return shown;
}

// The shown tabs stand side by side in their bar, where they are drawn and clicked: no gap where a hidden tab was.
void VerifyShownTabsHavePlaces()
{
    TForm1 *f = Form1;
    for (QTabWidget *tabs :
         {f->TabControl1, f->TabControl3, f->TabControl4, f->TabControl5, f->TabItem4->TabControl6}) {
        // The x where the next shown tab must begin. QRect::right() is the last pixel inside,
        // hence the + 1: a tab from 0 with a width of 80 ends at 79, and the next must start at
        // 80.
        int left = 0;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            const QRect place = tabs->tabBar()->tabRect(i);
            // A failing check returns from this helper only; the calling test is marked as failed
            // but runs on.
            QVERIFY2(!place.isEmpty() && place.left() == left, qPrintable(tabs->tabText(i)));
            left = place.right() + 1;
        }
    }
}

// The tabs no view mode touches, as the create handler left them.
void VerifyUntouchedTabs()
{
    TForm1 *f = Form1;
    for (QWidget *page : {static_cast<QWidget *>(f->TabItem1), f->TabItem2, static_cast<QWidget *>(f->TabItem5),
                          static_cast<QWidget *>(f->TabItem8), f->TabItem24, static_cast<QWidget *>(f->TabItem7)})
        QVERIFY(TabVisible(f->TabControl1, page));
    QVERIFY(TabVisible(f->TabControl4, f->TabItem13));
    // These three pages stay hidden in every mode, EXPERT included.
    QVERIFY(!TabVisible(f->TabControl4, f->TabItem16));
    QVERIFY(!TabVisible(f->TabControl5, f->TabItem17));
    QVERIFY(!TabVisible(f->TabControl2, f->TabItem18));
    QVERIFY(TabVisible(f->TabControl5, f->TabItem4));
    QVERIFY(TabVisible(f->TabItem4->TabControl6, f->TabItem4->TabItem20));
}

// Returns the base type because QCOMPARE wants both sides of one type; the pages compared with it
// are cast for the same reason.
QWidget *Current(const QTabWidget *tabs)
{
    return tabs->currentWidget();
}

} // namespace

class ViewModesTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    // Runs before every data row too, so a mode, a loaded flag or a current tab never carries over
    // to the next row.
    void init() { Windows = new TestWindows; }
    void cleanup() { delete Windows; }

    void viewModeTable_data();
    void viewModeTable();
    void withoutChoiceNothingChanges();
    void hiddenCurrentTabRunsNoActivation();
    void deviceSubTabKeptOnlyInExpert();
    void viewChangeClosesDocumentViewer();

    void controllerPicture_data();
    void controllerPicture();
    void onlinePictureOnceAndOneRequestAtATime();

    void deviceListChoices();
    void newFirmwareNoteOnInterfacePage();
};

void ViewModesTest::viewModeTable_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("shown");
    // NORMAL has RESTORE and EXPERT has EXPERT RESTORE in its place, never both. MINIMUM shows
    // none of the listed places, hence the empty lists below.
    const QStringList normal{"PROJECT", "PROJECT/GENERAL", "PROJECT/RESTORE", "PROJECT/COMMUNICATION/INFO", "SETTING"};
    const QStringList expert{"PROJECT",  "PROJECT/GENERAL",     "PROJECT/EXPERT RESTORE", "PROJECT/COMMUNICATION/INFO",
                             "SETTING",  "SETTING/AUTO-VASKOR", "1-WIRE/OWD/AUTO-VASKOR", "1-WIRE/OWD STATISTIC",
                             "Button109"};
    // The rows cover all six changes from one mode to another, since a tab hidden by one mode has
    // to be brought back by the next.
    QTest::newRow("EXPERT to MINIMUM") << int(Expert) << int(Minimum) << QStringList();
    QTest::newRow("EXPERT to NORMAL") << int(Expert) << int(Normal) << normal;
    QTest::newRow("MINIMUM to NORMAL") << int(Minimum) << int(Normal) << normal;
    QTest::newRow("MINIMUM to EXPERT") << int(Minimum) << int(Expert) << expert;
    QTest::newRow("NORMAL to EXPERT") << int(Normal) << int(Expert) << expert;
    QTest::newRow("NORMAL to MINIMUM") << int(Normal) << int(Minimum) << QStringList();
}

void ViewModesTest::viewModeTable()
{
    QFETCH(int, from);
    QFETCH(int, mode);
    QFETCH(QStringList, shown);
    ChooseView(Mode(from));
    VerifyShownTabsHavePlaces(); // the bars are laid out before the change, as on the screen
    // Deep pages current before the change: every tab control returns to its first page afterwards.
    TForm1 *f = Form1;
    f->TabControl1->setCurrentWidget(f->TabItem3);
    f->TabControl3->setCurrentIndex(3);
    f->TabControl4->setCurrentIndex(2);
    f->TabItem4->TabControl6->setCurrentIndex(1);

    ChooseView(Mode(mode));
    QCOMPARE(ShownPlaces(), shown);
    VerifyUntouchedTabs();
    VerifyShownTabsHavePlaces();
    QCOMPARE(Current(f->TabControl1), static_cast<QWidget *>(f->TabItem1));
    // MINIMUM hides PROJECT and SETTING themselves, so the pages inside them are checked only in
    // the other two modes. The device page's own tabs can be reached in each mode and are checked
    // below without a condition.
    if (mode != Minimum) {
        QCOMPARE(Current(f->TabControl3), static_cast<QWidget *>(f->GENERAL));
        QCOMPARE(Current(f->TabControl4), static_cast<QWidget *>(f->TabItem13));
    }
    QCOMPARE(Current(f->TabItem4->TabControl6), static_cast<QWidget *>(f->TabItem4->TabItem20));
    // Hidden, the delete-memory button keeps its place in the group.
    QVERIFY(f->TabItem4->Button109->sizePolicy().retainSizeWhenHidden());
}

void ViewModesTest::withoutChoiceNothingChanges()
{
    const QStringList before = ShownPlaces();
    // The handler is called directly, before the test has chosen any entry.
    Form1->ComboBox2Change();
    QCOMPARE(ShownPlaces(), before);
    // Shows that the unchanged list is not merely an empty one: the windows start with an expert
    // tab showing.
    QVERIFY(before.contains("PROJECT/EXPERT RESTORE"));
}

// Hiding SETTING while it is shown moves its tab control to the next tab, 1-WIRE/OWD: its activation (which reads
// the product catalogue) must not run.
void ViewModesTest::hiddenCurrentTabRunsNoActivation()
{
    // NORMAL shows SETTING, so it can be made current; the change to MINIMUM then hides it while
    // it is current.
    ChooseView(Normal);
    Form1->TabControl1->setCurrentWidget(Form1->TabItem3);
    // Emptied so that a reading of the catalogue would show up as entries in the list.
    Form2->ListBox1->clear();
    ChooseView(Minimum);
    QCOMPARE(Form1->ProductListLoaded, quint8(0));
    QCOMPARE(Form2->ListBox1->count(), 0);
    // The first tab is recorded as the previous one, not the tab that Qt passed through when
    // SETTING vanished.
    QCOMPARE(Form1->PreviousMainTab, 0);
}

void ViewModesTest::deviceSubTabKeptOnlyInExpert()
{
    TForm1 *f = Form1;
    ChooseView(Expert);
    f->TabControl5->setCurrentWidget(f->TabItem22);
    // Called directly while the statistic page is current: in EXPERT it must leave that page
    // alone. The later change to NORMAL hides the page, and the device page takes its place.
    f->RadioButton4Change();
    QCOMPARE(Current(f->TabControl5), static_cast<QWidget *>(f->TabItem22));
    ChooseView(Normal);
    QCOMPARE(Current(f->TabControl5), static_cast<QWidget *>(f->TabItem4));
}

void ViewModesTest::viewChangeClosesDocumentViewer()
{
    Form1->show();
    Form1->TabControl1->setCurrentWidget(Form1->TabItem7);
    // Going to this tab is what opens the viewer window.
    QVERIFY(Form12->isVisible());
    ChooseView(Expert);
    QVERIFY(!Form12->isVisible());
    // The viewer is only hidden by the change; its loaded flag stays set.
    QCOMPARE(Form1->DokuViewerLoaded, quint8(1));
}

void ViewModesTest::controllerPicture_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("requests");
    QTest::addColumn<qsizetype>("padding"); // bytes after the picture: a long answer is not read
    // The file on disk is blue and the web picture red, so a single pixel tells which of the two
    // is on the page.
    const QRgb local = qRgb(0, 0, 255);
    const QRgb online = qRgb(255, 0, 0);
    QTest::newRow("offline: local banner, no request")
        << false << true << 200 << "OFFLINEVERSION" << local << 0 << qsizetype(0);
    QTest::newRow("online 200: online picture")
        << true << true << 200 << "ONLINEVERSION" << online << 1 << qsizetype(0);
    QTest::newRow("online 404: local banner") << true << true << 404 << "OFFLINEVERSION" << local << 1 << qsizetype(0);
    QTest::newRow("no banner: online still tried")
        << true << false << 200 << "ONLINEVERSION" << online << 1 << qsizetype(0);
    // Colour 0 marks "no picture expected". It cannot be mistaken for a real one, since qRgb()
    // always sets the alpha byte to 0xFF.
    QTest::newRow("no banner, 404: page as it was")
        << true << false << 404 << QString() << QRgb(0) << 1 << qsizetype(0);
    // The answer starts with the same picture as the other rows, so only its length, 8 MiB of
    // zeros more, can be the reason for the local banner.
    QTest::newRow("online answer over 8 MiB: local banner")
        << true << true << 200 << "OFFLINEVERSION" << local << 1 << qsizetype(8 * 1024 * 1024);
}

void ViewModesTest::controllerPicture()
{
    QFETCH(bool, online);
    QFETCH(bool, banner);
    QFETCH(int, status);
    QFETCH(QString, label);
    QFETCH(QRgb, colour);
    QFETCH(int, requests);
    QFETCH(qsizetype, padding);

    LocalWebServer web;
    web.Answer("/bilder/controller.png", status, "image/png", PngBytes(Qt::red) + QByteArray(padding, '\0'));
    QTemporaryDir program;
    QDir(program.path()).mkpath("Bilder");
    QDir(program.path()).mkpath("Dateien");
    if (banner)
        QImage::fromData(PngBytes(Qt::blue)).save(program.filePath("Bilder/banner.jpg"), "JPG", 100);
    QFile ini(program.filePath("Dateien/link.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Bilder]\r\nControllerGeneral1=" + web.Url("/bilder/controller.png").toLatin1() + "\r\n");
    ini.close();
    // The path of a QTemporaryDir has no slash at its end, so one is added before file names are
    // joined to it.
    Form1->ProgramDir = program.path() + "/";
    // The green fill of this circle is what makes the page count as online; without it no request
    // goes out.
    if (online)
        Form1->Circle18->SetFill(Colours::Green);

    // Changing to the tab starts the loading; nothing else in the test asks for the picture.
    Form1->TabControl1->setCurrentWidget(Form1->TabItem2);
    InterfacePage *page = Form1->TabItem11;
    // First the request must reach the server, then the pending reply must be gone; only after
    // that are label, flag and picture final. The offline row has no request to wait for, and the
    // last check shows that none was sent.
    if (requests > 0)
        QTRY_COMPARE(web.Requests.size(), requests);
    QTRY_VERIFY(!Form1->ControllerPictureReply);
    QCOMPARE(page->Label1->text(), label);
    // The flag stands for the online picture alone: the local banner leaves it at 0, so that a
    // later visit tries again.
    QCOMPARE(Form1->ControllerPictureLoaded, quint8(label == "ONLINEVERSION"));
    // JPEG is lossy, so the low four bits of each colour channel are masked out: a blue of 0xFE
    // and one of 0xFF both become 0xF0. The alpha byte is compared whole.
    if (colour != 0)
        QCOMPARE(page->ControllerPicture.toImage().pixel(5, 5) & 0xFFF0F0F0, colour & 0xFFF0F0F0);
    else
        QVERIFY(page->Image3->pixmap().isNull());
    QCOMPARE(web.Requests.size(), requests);
}

void ViewModesTest::onlinePictureOnceAndOneRequestAtATime()
{
    LocalWebServer web;
    web.Answer("/picture.png", 404, "text/plain", "gone");
    QTemporaryDir program;
    QDir(program.path()).mkpath("Dateien");
    QFile ini(program.filePath("Dateien/link.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Bilder]\r\nControllerGeneral1=" + web.Url("/picture.png").toLatin1() + "\r\n");
    ini.close();
    Form1->ProgramDir = program.path() + "/";
    Form1->Circle18->SetFill(Colours::Green);

    // While the first answer is on its way, further visits ask nothing.
    Form1->MyTabItem2Click();
    // No events are processed between the two calls, so the first reply cannot have finished yet.
    Form1->MyTabItem2Click();
    QTRY_VERIFY(!Form1->ControllerPictureReply);
    QCOMPARE(web.Requests.size(), 1);
    // Until the online picture was shown, each visit asks again; afterwards never.
    web.Answer("/picture.png", 200, "image/png", PngBytes(Qt::green));
    // The 404 left the loaded flag at 0, so this visit sends the second request, which now gets a
    // picture.
    Form1->MyTabItem2Click();
    QTRY_COMPARE(Form1->ControllerPictureLoaded, quint8(1));
    Form1->MyTabItem2Click();
    // Gives a third request, if one were wrongly sent, time to reach the server before the count
    // is taken.
    QTest::qWait(50);
    QCOMPARE(web.Requests.size(), 2);
    QCOMPARE(Form1->TabItem11->Label1->text(), QString("ONLINEVERSION"));
}

void ViewModesTest::deviceListChoices()
{
    // The two choices differ at their lower end: this one offers 0, the next begins at 1.
    QCOMPARE(ComboItems(Form1->TabItem4->TabItem21->ComboEdit23), NumberItems(0, 30));
    QCOMPARE(ComboItems(Form1->TabItem4->TabItem20->ComboEdit14), NumberItems(1, 30));
    QCOMPARE(Form1->TabItem4->TabItem20->ComboEdit14->currentText(), QString());
    // The count's caption stands beside its button and value under the device list.
    QGroupBox *group = Form1->TabItem4->OwdGroup;
    const QList<QLabel *> captions = group->findChildren<QLabel *>();
    const auto caption = std::find_if(captions.begin(), captions.end(),
                                      [](const QLabel *label) { return label->text() == "OWD COUNT:"; });
    QVERIFY(caption != captions.end());
    Form1->show();
    Form1->TabControl1->setCurrentWidget(Form1->TabItem5);
    // The positions are read only once the window is on the screen, when the layouts have placed
    // the widgets.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    const QRect beside = (*caption)->geometry();
    // The centres may differ by up to 7 px in height. geometry() is relative to the parent widget,
    // so these comparisons hold only while caption, button and value share one parent.
    QVERIFY(qAbs(beside.center().y() - Form1->TabItem4->Button2->geometry().center().y()) < 8);
    QVERIFY(beside.right() < Form1->TabItem4->Button2->geometry().left());
    QVERIFY(Form1->TabItem4->Button2->geometry().right() < Form1->TabItem4->Text63->geometry().left());
}

// The note of a newer firmware stands beside the controller's firmware version and leads to the firmware group.
void ViewModesTest::newFirmwareNoteOnInterfacePage()
{
    LocalWebServer web;
    web.Answer("/velantor/check_fw.php", 200, "text/plain", "V1.24_100\r\n");
    // Must be set before the button's handler runs, so that the check asks the test's server.
    Form1->FirmwareCheckUrl = web.Url("/velantor/check_fw.php");
    Form1->Button46Click();
    // The newest version has to be known before the controller reports its own in the next line.
    QTRY_COMPARE(Form1->Text94->text(), QString("ONLINE"));
    // The builds must be compared as numbers: 100 is newer than 99, whereas as text "100" sorts
    // before "99" and no note would appear.
    Form1->BefehlAuswerten("_FW|V1.24_99");

    InterfacePage *page = Form1->TabItem11;
    // The text must match exactly, so the line end of the server's answer may not get into the
    // note.
    QCOMPARE(page->Text101->text(), QString("NEW FIRMWARE AVAILABLE (V1.24_100)"));
    QCOMPARE(page->Text101->parentWidget(), static_cast<QWidget *>(page->InformationGroup));
    Form1->TabControl1->setCurrentWidget(Form1->TabItem2);
    QTest::mouseClick(page->Text101, Qt::LeftButton);
    QCOMPARE(Form1->TabControl1->currentWidget(), static_cast<QWidget *>(Form1->TabItem8));
    // Asked relative to its page, this tells whether the firmware group is the part the page has
    // open.
    QVERIFY(Form1->TabItem8->FirmwareGroup->isVisibleTo(Form1->TabItem8));
}

QTEST_MAIN(ViewModesTest)
#include "view_modes_test.moc"
