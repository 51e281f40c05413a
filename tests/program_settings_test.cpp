/*
 * Checks how a desktop program reads its settings when its main window is first shown, and what it
 * writes back when it ends. Each test puts small ini files into a delivered folder, a user folder
 * or both, calls the show handler through Start, and compares the widgets and fields of the global
 * windows with what the files should give. Tests of the way back destroy the windows, which
 * triggers the save, then read the user file or create the windows again. Boxes that would need a
 * person are replaced by recorded lists, so failures can be checked as text.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <private/qguiapplication_p.h>

#include "captured_standard_error.h"
#include "link/background_fill.h"
#include "link/ini_file.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/serial_port.h"
#include "link/windows1252.h"
#include "program_under_test.h"
#include "projects/factory_page.h"
#include "projects/project_general_page.h"
#include "projects/project_information_page.h"
#include "pty_pair.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "recording/storage_folder_dialog.h"
#include "test_files.h"
#include "test_windows.h"
#include "workbench/data_debug_page.h"
#include "workbench/editor_items.h"
#include "workbench/home_page.h"
#include "workbench/main_window.h"
#include "workbench/settings_read_rules.h"
#include "workbench/tab_visibility.h"
#include "workbench/windows.h"

namespace {

// Takes the place of the real screen, so the placement tests do not depend on the machine. Their
// bounds are worked out against these numbers: a window at left 720 with width 1200 ends exactly
// at 1920.
const QRect Desktop(0, 0, 1920, 1080);

// Searches all descendants of the window by object name and gives null when none matches. The
// gradient check in colourTheme_paintsThePagesAndWindows tests for null; the direct uses there
// rely on the fill being present.
const BackgroundFill *Fill(const QWidget *window, const char *name)
{
    return window->findChild<BackgroundFill *>(name);
}

} // namespace

// The start-up with a program folder and a documents folder of its own for each test: what the show handler reads,
// and what the end of the program writes back.
class ProgramSettingsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWindows> Windows;
    // Made anew by init for each test, so delivered files cannot leak from one test to the next.
    // Config, by contrast, lives as long as the test object, which is why init has to clear the
    // settings stored there.
    std::unique_ptr<QTemporaryDir> Program;
    QTemporaryDir Config;
    // Caption and text of each recorded box, in order. The list belongs to the test and not to
    // Form1, so messages raised while the windows are being destroyed can still be read
    // afterwards.
    QList<QPair<QString, QString>> SystemMessages;

    // Only builds the path of a delivered file; the file need not exist, and several tests leave
    // it out on purpose.
    QString Dateien(const QString &file) const { return Program->filePath("Dateien/" + file); }
    // Asks Form1 for the folder at each call, so it needs living windows and follows a changed
    // documents base. A test that needs the path after DestroyWindows must copy InternDir first.
    QString UserCopy() const { return Form1->InternDir + "registration.ini"; }

    // Runs the show handler as the first show does, on a fixed desktop, with the system's message box recorded.
    void Start(const QString &programDir = {})
    {
        // The program joins file names directly to this folder, hence the closing slash:
        // internalMode expects ProgramDir + "velantor" as the full program path.
        Form1->ProgramDir = (programDir.isEmpty() ? Program->path() : programDir) + '/';
        Form1->DesktopGeometry = [] { return Desktop; };
        // Must come before FormShow, since the handler itself may report something; a real box
        // would block the test run.
        RecordSystemMessages();
        Form1->FormShow();
    }
    // The callback belongs to the current Form1 and is lost with it, so it has to be installed
    // again after each CreateWindows. It appends without clearing: messages of an earlier run stay
    // in the list, and tests that expect one message count across restarts.
    void RecordSystemMessages()
    {
        Form1->SystemMessageBox = [this](const QString &caption, const QString &text) {
            SystemMessages.append({caption, text});
        };
    }
    // Creates the windows again with this documents base, and starts them as the program does: a note of the start
    // waits for the event loop, which is let run once.
    void StartWithDocuments(const QString &documents)
    {
        // Done first for the old windows, because destroying them ends the program once and can
        // raise a message of its own.
        RecordSystemMessages();
        DestroyWindows();
        // Has to be set before CreateWindows, as the new windows take their documents base from
        // it.
        qputenv("VELANTOR_DOCUMENTS", documents.toUtf8());
        CreateWindows();
        // The message dialog is a new object too, so its scripted state is set again before Start
        // can use it.
        Form7->ScriptAnswers({});
        Start();
        QCoreApplication::processEvents();
    }
    // Ends the program (the settings are written) and starts it again.
    void Restart()
    {
        // Form1 and Form7 stand for new objects after this. A page or widget pointer taken before
        // the restart is dangling and must be fetched again through Form1.
        DestroyWindows();
        CreateWindows();
        Form7->ScriptAnswers({});
        Start();
    }

private slots:
    // Sends the per-user native settings to a temporary folder, so the tests neither read nor
    // change those of the person running them. Qt applies the path only to QSettings objects
    // created later, so it is set before the first test.
    void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Config.path()); }
    void init()
    {
        // The folders exist before the windows are created, and the stored user settings are
        // emptied last, so each test begins without files in the program folder and without a
        // remembered program path.
        Program = std::make_unique<QTemporaryDir>();
        QDir(Program->path()).mkpath("Dateien");
        QDir(Program->path()).mkpath("Bilder");
        Windows = std::make_unique<TestWindows>();
        SystemMessages.clear();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Ormix", "Velantor").clear();
    }
    void cleanup()
    {
        // Windows go before the folder their ProgramDir points to, so whatever they do while
        // ending still finds it in place.
        Windows.reset();
        Program.reset();
    }

    // Each row gives the lines of both files and the state expected after the start. View numbers
    // are combo box positions: MINIMUM is 0 and EXPERT is 2; for the language, DOKU DEUTSCH is 0
    // and DOCU ENGLISH is 1.
    void readRules_data()
    {
        QTest::addColumn<QStringList>("defaults");
        QTest::addColumn<QStringList>("user"); // empty: no user copy
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<bool>("udp");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("interface");

        const QStringList defaults{"[SETTING]",
                                   "PORT=ETHERNET",
                                   "txtEthernetIPAddress=10.0.0.9",
                                   "txtEthernetPort=4000",
                                   "txtEthernetSubnet=255.0.0.0",
                                   "Protokoll=UDP",
                                   "[TOOLSETTING]",
                                   "Language=DOCU ENGLISH"};
        // With no user copy, the delivered values reach the widgets unchanged. The delivered file
        // has no View key, and that selects position 0, whereas a user copy without the key
        // selects position 1.
        QTest::newRow("defaults alone; a missing view is MINIMUM")
            << defaults << QStringList{} << "10.0.0.9" << 4000 << "255.0.0.0" << true << 0 << 1 << "ETHERNET";
        // The sub-net is the one value still taken from the delivered file here, because the
        // user's list does not name it; all the others change, for instance port 4000 to 5001.
        QTest::newRow("the user's values win") << defaults
                                               << QStringList{"[SETTING]",
                                                              "txtEthernetIPAddress=127.0.0.2",
                                                              "txtEthernetPort=5001",
                                                              "Protokoll=TCP",
                                                              "PORT=ETHERNET",
                                                              "[TOOLSETTING]",
                                                              "View=EXPERT",
                                                              "Language=DOKU DEUTSCH"}
                                               << "127.0.0.2" << 5001 << "255.0.0.0" << false << 2 << 0 << "ETHERNET";
        // Each user key has its literal default, the delivered sub-net excepted: it is never written to the user copy.
        QTest::newRow("user copy without the keys")
            << defaults << QStringList{"[Chart]", "Linie1=1"} << "192.168.178.000" << 5000 << "255.0.0.0" << false << 1
            << 0 << "";
        QTest::newRow("a sub-net put in the user copy by hand")
            << defaults << QStringList{"[SETTING]", "txtEthernetSubnet=255.255.0.0", "Protokoll=UDP"}
            << "192.168.178.000" << 5000 << "255.255.0.0" << true << 1 << 0 << "";
        // A key that is present with an unknown value differs from a missing key. "udp" matches
        // neither protocol, so the delivered UDP stays; likewise the view stays 0 and the language
        // 1. Without the keys the results would be TCP, 1 and 0, as in the row "user copy without
        // the keys".
        QTest::newRow("lower-case protocol, unknown view and language change nothing")
            << defaults << QStringList{"[SETTING]", "Protokoll=udp", "[TOOLSETTING]", "View=expert", "Language=EN"}
            << "192.168.178.000" << 5000 << "255.0.0.0" << true << 0 << 1 << "";
    }
    void readRules()
    {
        QFETCH(QStringList, defaults);
        QFETCH(QStringList, user);
        WriteIni(Dateien("registration.ini"), defaults);
        // An absent user copy and one that lacks the keys are different cases with different
        // results, so no file may be created for an empty list.
        if (!user.isEmpty())
            WriteIni(UserCopy(), user);
        Start();

        const InterfacePage *page = Form1->TabItem11;
        QTEST(page->Edit1->text(), "address");
        QTEST(page->NumberBox1->value(), "port");
        // The port is shown in a second place as text, which must follow the value in the spin
        // box.
        QCOMPARE(Form1->RESTOREINFORMATION->Text237->text(), QString::number(page->NumberBox1->value()));
        QTEST(page->Text31->text(), "subnet");
        QTEST(page->RadioButton2->isChecked(), "udp");
        // Exactly one of the two protocol buttons is checked, whichever way the value was found.
        QCOMPARE(page->RadioButton1->isChecked(), !page->RadioButton2->isChecked());
        QTEST(Form1->ComboBox2->currentIndex(), "view");
        QTEST(Form1->ComboBox3->currentIndex(), "language");
        QTEST(Form1->SelectedInterface, "interface");
        // Holds for the empty interface too: the combo box then shows empty text and not its first
        // port.
        QCOMPARE(page->ComboBox1->currentText(), Form1->SelectedInterface);
    }

    // With neither file there, both combo boxes are left without a selection (-1). That differs
    // from a user copy that merely lacks the keys, which selects 1 and 0. The colours fall back to
    // values built into the program.
    void withoutSettings_noViewNorLanguageIsChosen()
    {
        Start();
        QCOMPARE(Form1->ComboBox2->currentIndex(), -1);
        QCOMPARE(Form1->ComboBox3->currentIndex(), -1);
        QCOMPARE(Form1->BackgroundEndColour, 0xFF60A643u);
        QCOMPARE(Form1->FirmwareBoxColour, 0xFFFFD700u);
    }

    // Both files name the same kinds of values, so each check shows which one counts. The colour
    // comes from the delivered file, $102030 and not the user's $405060; the paths and the serial
    // number switch are taken from the user copy alone, so the delivered ones have no effect.
    void eachCopyGivesOnlyItsKeys()
    {
        WriteIni(Dateien("registration.ini"),
                 {"[Hintergrundfarbe]", "Endfarbe=$102030", "[Pfade]", "PfadLetzteProjektdatei=/delivered/", "[Intern]",
                  "SeriennrAutomatisch=1", "[SETTING]", "ExtraPorts=/dev/delivered", "Updater=/opt/velantor/updater"});
        WriteIni(UserCopy(), {"[Hintergrundfarbe]", "Endfarbe=$405060", "[Pfade]", "PfadLetztePdfDatei=/pdf/",
                              "[SETTING]", "ExtraPorts=/tmp/velantor-a,/tmp/velantor-b"});
        Start();
        QCOMPARE(Form1->BackgroundEndColour, 0xFF102030u);
        QCOMPARE(Form1->ProjectDir, QString());
        QCOMPARE(Form1->PdfDir, QString("/pdf/"));
        QVERIFY(!Form1->TabItem18->CheckBox9->isChecked());
        // The value is split at the comma into two ports, and the user's list replaces the
        // delivered one without merging. The next check makes sure that the ports are also offered
        // for selection.
        QCOMPARE(Form1->ExtraSerialPorts, (QStringList{"/tmp/velantor-a", "/tmp/velantor-b"}));
        QVERIFY(ComboItems(Form1->TabItem11->ComboBox1).contains("/tmp/velantor-b"));
        // A path the user copy does not name stays the delivered one.
        QCOMPARE(Form1->UpdaterProgram, QString("/opt/velantor/updater"));
    }

    // A colour without an alpha part is made opaque: decimal 255 is 0x0000FF and becomes
    // 0xFF0000FF, a full blue. Text that is no number gives white, not the caller's default.
    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("24-bit hexadecimal") << "$60A643" << 0xFF60A643u;
        QTest::newRow("already opaque stays as it is") << "$FFFFD700" << 0xFFFFD700u;
        QTest::newRow("decimal") << "255" << 0xFF0000FFu;
        QTest::newRow("no number is white") << "abc" << 0xFFFFFFFFu;
    }
    void colourText()
    {
        QFETCH(QString, text);
        WriteIni(Dateien("registration.ini"), {"[Hintergrundfarbe]", "Startfarbe=" + text});
        // The default 0x123456 equals none of the expected colours, so a row that wrongly fell
        // back to it would fail. The second check reads a key the file lacks: there the default is
        // used, and it is made opaque as well.
        QTEST(ReadColour(IniFile(Dateien("registration.ini")), "Hintergrundfarbe", "Startfarbe", 0x123456), "argb");
        QCOMPARE(ReadColour(IniFile(Dateien("registration.ini")), "Hintergrundfarbe", "Endfarbe", 0x60A643),
                 0xFF60A643u);
    }

    void colourTheme_paintsThePagesAndWindows()
    {
        WriteIni(Dateien("registration.ini"), {"[Hintergrundfarbe]", "Endfarbe=$102030", "Startfarbe=$405060",
                                               "[Sonderfarben]", "Firmwarebox=$C0FFEE"});
        Start();
        // Compares the two points in order, because the same pair of colours is used in both
        // directions; a missing fill counts as a mismatch and does not crash the test.
        const auto gradient = [](const BackgroundFill *fill, quint32 point0, quint32 point1) {
            return fill && fill->FillKind() == BackgroundFill::Kind::Gradient && fill->Point0() == point0 &&
                   fill->Point1() == point1;
        };
        // These fills run from Endfarbe to Startfarbe, and the next group runs the other way
        // round. The name is passed on as the failure text, since a failing loop would not
        // otherwise tell which rectangle was wrong.
        for (const char *name : {"Rectangle2", "Rectangle16", "Rectangle7", "Rectangle52"})
            QVERIFY2(gradient(Fill(Form1, name), 0xFF102030, 0xFF405060), name);
        for (const char *name : {"Rectangle5", "Rectangle37", "Rectangle45", "Rectangle19"})
            QVERIFY2(gradient(Fill(Form1, name), 0xFF405060, 0xFF102030), name);
        // The fill's single colour is held apart from its gradient: it is not one of the colours
        // in the file, even though the gradient has been set from them. Rectangle4 likewise keeps
        // a grey gradient that the file does not touch.
        QCOMPARE(Fill(Form1, "Rectangle2")->Color(), 0xFF7CB650u);
        QVERIFY(gradient(Fill(Form1, "Rectangle4"), 0xFF808080, 0xFFC0C0C0));
        QVERIFY(gradient(Fill(Form7, "Rectangle16"), 0xFF102030, 0xFF405060));
        QVERIFY(gradient(Fill(Form19, "Rectangle1"), 0xFF405060, 0xFF102030));
        const BackgroundFill *firmware = Fill(Form1, "Rectangle22");
        QCOMPARE(firmware->FillKind(), BackgroundFill::Kind::Solid);
        QCOMPARE(firmware->Color(), 0xFFC0FFEEu);
        // This dialog takes the theme through its palette, as one flat colour equal to Endfarbe.
        QCOMPARE(OKBottomDlg1->palette().color(QPalette::Window).rgba(), 0xFF102030u);
    }

    void backgroundFill_isDrawnBehindTheWidget()
    {
        QWidget area;
        // A height of 101 gives rows 0 to 100, so the last row read below is 100 and row 50 lies
        // exactly in the middle.
        area.resize(40, 101);
        BackgroundFill::Behind("Rectangle99", {&area})->SetGradient(0xFF7CB650, 0xFFFF0000, 0xFF0000FF);
        // A second call with the same name must return the fill that is already there; otherwise
        // each change of colour would add one more layer behind the widget.
        QCOMPARE(BackgroundFill::Behind("Rectangle99", {&area}), area.findChild<BackgroundFill *>("Rectangle99"));
        QImage shown = area.grab().toImage();
        // Point 0 at the top, point 1 at the bottom.
        QVERIFY(qRed(shown.pixel(39, 0)) > 250 && qBlue(shown.pixel(39, 0)) < 5);
        // The limits leave room for blending: if the colour is taken at the middle of a pixel row,
        // the outermost row is already about 0.5/101 of the way to the other colour, a little over
        // 1 of 255.
        QVERIFY(qBlue(shown.pixel(39, 100)) > 250 && qRed(shown.pixel(39, 100)) < 5);
        BackgroundFill::Behind("Rectangle99", {&area})->SetSolid(0xFFC0FFEE);
        // The image is a copy taken at the time of the grab, so the area has to be drawn again to
        // show the solid colour.
        shown = area.grab().toImage();
        QCOMPARE(shown.pixel(20, 50), 0xFFC0FFEEu);
    }

    void windowPlacement_data()
    {
        QTest::addColumn<bool>("user");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<bool>("restored");
        QTest::newRow("on the desktop") << true << QRect(100, 100, 1200, 800) << true;
        // 720 + 1200 is 1920, the full desktop width, and this is already refused: left plus width
        // has to stay below the width of the desktop. In the first row the sum is 1300, which
        // fits.
        QTest::newRow("right edge on the desktop's border") << true << QRect(720, 100, 1200, 800) << false;
        QTest::newRow("left of the desktop") << true << QRect(-10, 100, 1200, 800) << false;
        QTest::newRow("above the desktop") << true << QRect(100, -10, 1200, 800) << false;
        QTest::newRow("the defaults place it as they say") << false << QRect(100, 100, 1200, 800) << true;
        QTest::newRow("nor do the defaults put it off the desktop") << false << QRect(-10, 100, 1200, 800) << false;
    }
    void windowPlacement()
    {
        QFETCH(bool, user);
        QFETCH(QRect, bounds);
        QFETCH(bool, restored);
        // Only one of the two files is written, so the result can come from no other place.
        WriteIni(user ? UserCopy() : Dateien("registration.ini"),
                 {"[PrgFenster]", QString("left=%1").arg(bounds.left()), QString("top=%1").arg(bounds.top()),
                  QString("width=%1").arg(bounds.width()), QString("height=%1").arg(bounds.height())});
        // Taken before the start, because refused bounds must leave the size as it was; the width
        // and height from the file are dropped together with the position.
        const QSize before = Form1->size();
        Start();
        if (restored) {
            QCOMPARE(Form1->geometry(), bounds);
        } else {
            QCOMPARE(Form1->size(), before);
            // The window is centred by its frame. QRect counts the last pixel as inside, so the
            // centre of this desktop is (959, 539).
            QCOMPARE(Form1->frameGeometry().center(), Desktop.center());
        }
    }

    void maximizedWindow_keepsTheNormalBoundsAndComesBackMaximized()
    {
        WriteIni(UserCopy(), {"[PrgFenster]", "left=100", "top=50", "width=1200", "height=800", "maximized=0"});
        Start();
        QCOMPARE(Form1->geometry(), QRect(100, 50, 1200, 800));
        // The state is set on a window this test never shows, so the geometry keeps the normal
        // bounds, and those are what the save has to store beside the maximized flag.
        Form1->setWindowState(Qt::WindowMaximized);
        Restart();

        const IniFile saved(UserCopy());
        QCOMPARE(saved.ReadInteger("PrgFenster", "left", 0), 100);
        QCOMPARE(saved.ReadInteger("PrgFenster", "width", 0), 1200);
        QVERIFY(saved.ReadBool("PrgFenster", "maximized", false));
        QVERIFY(Form1->isMaximized());
        QCOMPARE(Form1->geometry(), QRect(100, 50, 1200, 800));

        // Back to the normal state before the new bounds are set: the next save must clear the
        // flag and store the new rectangle in place of the old one.
        Form1->setWindowState(Qt::WindowNoState);
        Form1->setGeometry(200, 60, 1000, 700);
        Restart();
        QVERIFY(!Form1->isMaximized());
        QCOMPARE(Form1->geometry(), QRect(200, 60, 1000, 700));
    }

    // A framed window comes back where it was left, not a title bar higher at every start.
    void framedWindow_comesBackWhereItWasLeft()
    {
        Start();
        Form1->setGeometry(200, 60, 1000, 700);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // A precondition of the test: without a frame, both rectangles are equal and a mix-up of
        // the two on saving or restoring would go unnoticed.
        QVERIFY(Form1->frameGeometry() != Form1->geometry());
        // Twice, because an error of one title bar adds up with each start; a single pass could
        // miss a shift that only shows from the second save on.
        for (int start = 0; start < 2; ++start) {
            Restart();
            QCOMPARE(Form1->geometry(), QRect(200, 60, 1000, 700));
        }
    }

    void endOfProgram_writesItsKeysAndKeepsTheRest()
    {
        // Expected as one run of bytes with CR LF line ends, so reordered keys, changed values or
        // other line ends in these sections would all fail.
        const QByteArray chart = "[Chart]\r\nLinie1=1\r\nFarbe1=$FF0000\r\n";
        const QByteArray debug = "[DebugIntern]\r\nBefehl1=get,sys,info\r\nIntervall1=00:00:10\r\n";
        WriteIni(UserCopy(), {"[SETTING]", "txtEthernetIPAddress=127.0.0.2", "Fremd=bleibt", "", "[Chart]", "Linie1=1",
                              "Farbe1=$FF0000", "", "[Pfade]", "PfadLetzteProjektdatei=C:\\Daten\\Projekte\\", "",
                              "[DebugIntern]", "Befehl1=get,sys,info", "Intervall1=00:00:10"});
        Start();
        Form1->TabItem11->RadioButton2->setChecked(true);
        Form1->ComboBox2->setCurrentIndex(2);
        Form1->TabItem18->CheckBox9->setChecked(true);
        // Calls the save directly while the windows live on, so the file can be examined through
        // UserCopy.
        Form1->FormSaveState();

        const QByteArray bytes = FileBytes(UserCopy());
        QVERIFY(bytes.contains(chart));
        QVERIFY(bytes.contains(debug));
        QVERIFY(bytes.contains("PfadLetzteProjektdatei=C:\\Daten\\Projekte\\\r\n"));
        QVERIFY(bytes.contains("Fremd=bleibt\r\n"));
        const IniFile saved(UserCopy());
        QCOMPARE(saved.ReadString("SETTING", "Protokoll", {}), QString("UDP"));
        QCOMPARE(saved.ReadString("TOOLSETTING", "View", {}), QString("EXPERT"));
        // The language was not in the user copy and nobody chose one; position 0, set at the
        // start, is written out as its text. PORT, also missing, still reads back as the fallback
        // "none".
        QCOMPARE(saved.ReadString("TOOLSETTING", "Language", {}), QString("DOKU DEUTSCH"));
        QCOMPARE(saved.ReadString("SETTING", "PORT", "none"), QString("none"));
        QVERIFY(saved.ReadBool("Intern", "SeriennrAutomatisch", false));
        QVERIFY(!saved.ValueExists("SETTING", "txtEthernetSubnet"));
        QVERIFY(SystemMessages.isEmpty());
    }

    void writeFailure_isTheSystemMessageAndThePortIsClosedAllTheSame()
    {
        PtyPair line;
        // The test needs a real pseudo-terminal pair, as the port has to be open for its closing
        // to be seen; without the tool it is skipped, not failed.
        if (!line.Open())
            QSKIP("socat is needed for a serial line");
        Start();
        Form1->Serial->SerialOpen(line.First());
        QCOMPARE(Form1->Serial->SerialConnected, quint8(1));
        // A folder where the file should be cannot be written, also for root.
        QVERIFY(QDir().mkpath(UserCopy()));
        Form1->FormSaveState();

        // Checked before the entry is read: a failed QCOMPARE leaves the test function, so the
        // index below cannot run past an empty list.
        QCOMPARE(SystemMessages.size(), 1);
        QCOMPARE(SystemMessages[0].first, QString("INFORMATION 4"));
        // The reason follows the folder: here the file's path and why it could not be opened.
        QVERIFY(SystemMessages[0].second.startsWith("No write permissions in the path:\n\r\"" + Form1->InternDir +
                                                    "\"\n\r" + UserCopy()));
        QCOMPARE(Form1->Serial->SerialConnected, quint8(0));
        QVERIFY(Form7->Shown.isEmpty());
        // Clears the folder out of the way of the settings file, so that it does not block a later
        // save at the same path.
        QDir(UserCopy()).removeRecursively();
    }

    // A new account may have no Documents folder yet: the settings folder is made with its parents at start, and
    // again at the end when it went missing during the run; the settings are written either way, without a word.
    void settingsFolderWithoutParents_isMadeAndWritten_data()
    {
        QTest::addColumn<bool>("removedDuringRun");
        QTest::newRow("parents missing at start") << false;
        QTest::newRow("removed during the run") << true;
    }
    void settingsFolderWithoutParents_isMadeAndWritten()
    {
        QFETCH(bool, removedDuringRun);
        // Several missing levels at once, so making only the last folder would not be enough.
        const QString documents = Windows->DocumentsDir() + "/home/new-account/Documents";
        StartWithDocuments(documents);
        // Copied because Form1 no longer exists when the file is read at the end of the test.
        const QString intern = Form1->InternDir;
        QCOMPARE(intern, documents + "/Ormix-Zuridizoda/Intern/");
        QVERIFY(QFileInfo(intern).isDir());
        if (removedDuringRun)
            QVERIFY(QDir(Windows->DocumentsDir() + "/home").removeRecursively());
        Form1->TabItem11->Edit1->setText("10.1.2.3");
        Form1->close();
        QVERIFY(Form7->Shown.isEmpty());

        // The file is read only after the windows are gone, since the end of the program, not the
        // close alone, completes the save.
        DestroyWindows();
        QCOMPARE(IniFile(intern + "registration.ini").ReadString("SETTING", "txtEthernetIPAddress", {}),
                 QString("10.1.2.3"));
        QVERIFY(SystemMessages.isEmpty());
    }

    // Where the settings folder cannot be made, the start says so once, with the folder and the reason; the end of
    // the program says so in the system's message box, as for any failed save there.
    void unusableSettingsFolder_isToldOnceAtStartAndAtTheEnd()
    {
        // A plain file in the place of a parent folder makes creation fail with "Not a directory"
        // whatever rights the user has, so the test also works for root.
        const QString notAFolder = Windows->DocumentsDir() + "/home";
        WriteBytes(notAFolder, "a file where a folder should be");
        StartWithDocuments(notAFolder + "/Documents");
        const QString intern = Form1->InternDir;
        QCOMPARE(Form7->Shown.size(), 1);
        QCOMPARE(Form7->Shown[0].Caption, QString("INFORMATION"));
        QCOMPARE(Form7->Shown[0].Text, "THE SETTINGS CANNOT BE SAVED IN THE FOLDER:\n" +
                                           QDir::toNativeSeparators(intern) + "\nNot a directory");
        QCOMPARE(Form7->Shown[0].Buttons, quint8(TForm7::AnswerOk));
        Form16->show(); // its settings are not saved either, without a note of their own
        Form1->close();
        // Still the single note from the start: closing adds none and raises no system message.
        // That message comes only when the windows are destroyed.
        QCOMPARE(Form7->Shown.size(), 1);
        QVERIFY(SystemMessages.isEmpty());

        DestroyWindows();
        QCOMPARE(SystemMessages.size(), 1);
        QCOMPARE(SystemMessages[0].first, QString("INFORMATION 4"));
        QCOMPARE(SystemMessages[0].second,
                 "No write permissions in the path:\n\r\"" + intern + "\"\n\rNot a directory");
    }

    // The desktop session saves: at a logout, which may end the program without a close, or while the session goes on
    // (a checkpoint, or a logout that another program cancels). What the close keeps is kept now, and the program goes
    // on as it was.
    void sessionSave_keepsTheSettingsAndLeavesTheProgramAsItWas()
    {
        Start();
        Form16->show();
        Form1->TabItem11->Edit1->setText("10.1.2.3");
        // Calls Qt's private entry for a session save directly, so no session manager has to run;
        // this is the use of the private header above.
        QGuiApplicationPrivate::instance()->commitData();
        const IniFile saved(UserCopy());
        QCOMPARE(saved.ReadString("SETTING", "txtEthernetIPAddress", {}), QString("10.1.2.3"));
        // The test never sets this key itself; finding it shows that the save covers more than the
        // values of the main page.
        QCOMPARE(saved.ReadInteger("Chart", "dummy", 0), 1);
        QVERIFY(Form16->isVisible());
        // The flag must be down again after the save; left up, it would make a later close by the
        // person behave as if nobody were there.
        QVERIFY(!Form1->UnattendedExit);
    }

    // The session waits for its save, and nobody may be there to answer a note: a failed save is told on standard
    // error. A later close by the person tells its own failures in notes, as ever.
    void failedSessionSave_isToldOnStandardErrorAndALaterCloseShowsTheNotes()
    {
        const QString notAFolder = Windows->DocumentsDir() + "/home";
        WriteBytes(notAFolder, "a file where a folder should be");
        StartWithDocuments(notAFolder + "/Documents");
        const QString intern = Form1->InternDir;
        Form19->show(); // its settings are read, so a save writes them
        // Drops the note raised at the start, so that the list shows only what the session save
        // and the later close add.
        Form7->Shown.clear();
        QString told;
        {
            // The capture is limited to this block and its text copied out, so the checks that
            // follow can report their own failures on the normal standard error.
            CapturedStandardError errors;
            QGuiApplicationPrivate::instance()->commitData();
            told = errors.Text();
        }
        QVERIFY(Form7->Shown.isEmpty());
        QVERIFY(SystemMessages.isEmpty());
        QVERIFY2(told.contains(SettingsNotSavedLines(intern) + "Not a directory\n"), qPrintable(told));
        QVERIFY2(told.contains("INFORMATION: THE SETTINGS OF DEBUG INTERN COULD NOT BE SAVED:"), qPrintable(told));

        Form1->close();
        // One note only: the close reports the debug settings, while the main settings fail later,
        // when the windows are destroyed, and are told in the system's box.
        QCOMPARE(Form7->Shown.size(), 1);
        QVERIFY(Form7->Shown[0].Text.startsWith("THE SETTINGS OF DEBUG INTERN COULD NOT BE SAVED:"));
        DestroyWindows();
        QCOMPARE(SystemMessages.size(), 1);
        QCOMPARE(SystemMessages[0].first, QString("INFORMATION 4"));
    }

    void internalMode_data()
    {
        QTest::addColumn<bool>("listFile");
        QTest::newRow("lists from the marker when the named list is missing") << false;
        QTest::newRow("lists from the named list file") << true;
    }
    void internalMode()
    {
        QFETCH(bool, listFile);
        const QString list = Program->filePath("Hardwareversionen.ini");
        // This marker file beside the program switches the internal mode on. It names two further
        // files and also carries lists of its own, which serve when the named list file is
        // missing. The numbering jumps from 2 to 5, so a gap must not end the reading.
        WriteIni(Dateien("ErstkonfigurationIntern.ini"),
                 {"[ControllerseriennummernPfad]", "1=" + Program->filePath("Seriennummern.ini"),
                  "[ControllerlisteHardwareversionPfad]", "1=" + list, "[Controllerliste]", "1=1100 Basic",
                  "2=1200 Pro", "5=1500 Max", "[Hardwareversion]", "1=A", "2=B", "5=E"});
        // The named file takes the place of the marker's lists and is not merged with them: only
        // "1300 Lite" and "C" are expected. Its single entry has number 3, so a list need not
        // begin at 1.
        if (listFile)
            WriteIni(list, {"[Controllerliste]", "3=1300 Lite", "[Hardwareversion]", "3=C"});
        Start();

        QVERIFY(TabVisible(Form1->TabControl2, Form1->TabItem18));
        // Asks for the explicit hidden flag, because the window itself is not shown here and
        // isVisible would be false for each of its children.
        QVERIFY(!Form1->TabItem8->Button108->isHidden());
        QCOMPARE(Form1->SerialNumberFilePath, Program->filePath("Seriennummern.ini"));
        QCOMPARE(Form1->HardwareVersionListPath, list);
        const QStringList articles =
            listFile ? QStringList{"1300 Lite"} : QStringList{"1100 Basic", "1200 Pro", "1500 Max"};
        const QStringList versions = listFile ? QStringList{"C"} : QStringList{"A", "B", "E"};
        QCOMPARE(ComboItems(Form1->TabItem18->ComboBox4), articles);
        QCOMPARE(ComboItems(Form1->TabItem18->ComboBox5), versions);
        // The start stores the program's full path in the per-user settings; init cleared them, so
        // the value must come from this start.
        const QSettings registry(QSettings::NativeFormat, QSettings::UserScope, "Ormix", "Velantor");
        QCOMPARE(registry.value("Exepfad").toString(), Form1->ProgramDir + "velantor");
    }

    void internalMode_markerOnlyCountsBesideTheProgram()
    {
        // The same marker in the two other folders must be ignored, otherwise a file among a
        // user's own documents could switch the mode on.
        for (const QString &folder : {Form1->DataDir, Form1->InternDir})
            WriteIni(folder + "Dateien/ErstkonfigurationIntern.ini", {"[Controllerliste]", "1=1100 Basic"});
        Start();
        QVERIFY(!TabVisible(Form1->TabControl2, Form1->TabItem18));
        QVERIFY(Form1->TabItem8->Button108->isHidden());
        QCOMPARE(Form1->TabItem18->ComboBox4->count(), 0);
    }

    void startFiles_textsLinksAndInstaller()
    {
        WriteIni(Dateien("texte.ini"), {"[Contact]", "Ueberschrift3=Büro Süd", "Zeile1=Beispielstraße 1",
                                        "Email1=vertrieb@velantor.example", "Videolink=https://v.example/"});
        WriteIni(Dateien("link.ini"), {"[Links]", "HomeSoftwareVersion=https://www.velantor.example/download/",
                                       "[Doku]", "help_dokument_en=https://www.velantor.example/help_en.pdf"});
        WriteIni(Form1->InternDir + "Installateur.inst",
                 {"[INSTALLATEUR]", "COMPANY=Elektro Müller", "NAME=Jörg", "EMAIL=info@mueller.example"});
        // The installer file has no key for this field. Since the file exists, the start has to
        // empty the field and not keep the old text.
        Form1->GENERAL->Edit4->setText("left over");
        Start();

        const HomePage *home = Form1->TabItem1;
        QCOMPARE(home->Text10->text(), QString("Büro Süd"));
        QCOMPARE(home->Text11->text(), QString("Beispielstraße 1"));
        QCOMPARE(home->Text81->text(), QString("vertrieb@velantor.example"));
        QCOMPARE(Form1->VideoLink, QString("https://v.example/"));
        // Keys the file lacks: no caption, and the video symbol hidden.
        QCOMPARE(Form1->windowTitle(), QString());
        QVERIFY(home->Image4->isHidden());

        QCOMPARE(Form1->SoftwareDownloadLink, QString("https://www.velantor.example/download/"));
        QCOMPARE(Form1->HelpDocUrlEn, QString("https://www.velantor.example/help_en.pdf"));
        // A link missing from an existing file stays empty, but the firmware address is an
        // exception: link.ini does not name it here, yet it gets a built-in path. With no file at
        // all it is empty too, as withoutStartFiles_theLayoutStays checks.
        QCOMPARE(Form1->ParaDocUrl, QString());
        QCOMPARE(QUrl(Form1->FirmwareCheckUrl).path(), QString("/velantor/check_fw.php"));

        const ProjectGeneralPage *general = Form1->GENERAL;
        QCOMPARE(general->Edit2->text(), QString("Elektro Müller"));
        QCOMPARE(general->Edit3->text(), QString("Jörg"));
        QCOMPARE(general->Edit4->text(), QString());
        QCOMPARE(general->Edit7->text(), QString("info@mueller.example"));
    }

    void withoutStartFiles_theLayoutStays()
    {
        // Remembered before the start, because a missing text file leaves caption and video symbol
        // alone, while a file that merely lacks the keys clears the one and hides the other.
        const QString caption = Form1->windowTitle();
        Start();
        QCOMPARE(Form1->windowTitle(), caption);
        QVERIFY(!Form1->TabItem1->Image4->isHidden());
        QCOMPARE(Form1->FirmwareCheckUrl, QString());
        QCOMPARE(ComboItems(Form1->TabItem8->ComboEdit15), QStringList{"-"});
        QCOMPARE(Form1->TabItem1->Text14->text(), "VELANTOR VERSION: " + Form1->GetVersion());
    }

    void pictures_logoKeepsItsProportions()
    {
        // Twice as wide as high, so the width of the label must come out as double its height, and
        // the picture must fill the label exactly. The home picture keeps its own 40 by 30 pixels,
        // and a picture with no file stays null.
        QImage logo(200, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        QVERIFY(logo.save(Program->filePath("Bilder/Logo.jpg")));
        QImage home(40, 30, QImage::Format_RGB32);
        home.fill(Qt::white);
        QVERIFY(home.save(Program->filePath("Bilder/Home_1.jpg")));
        Start();
        QCOMPARE(Form1->Image1->width(), 2 * Form1->Image1->height());
        QCOMPARE(Form1->Image1->pixmap().size(), Form1->Image1->size());
        QCOMPARE(Form1->TabItem1->Image2->pixmap().size(), QSize(40, 30));
        QVERIFY(Form1->GENERAL->Image5->pixmap().isNull());
    }

    void commandList_fillsTheListAndKeepsTheCommandLine()
    {
        QFile list(Dateien("commandlist.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Lines end in CR LF, which must not reach the items, and the last line end must not add
        // an empty fourth one. The comma closing the third command belongs to it and is kept.
        list.write("get,sys,info [information]\r\nset,sys,run,1 (start)\r\nset,owd,name,\r\n");
        list.close();
        Start();
        QCOMPARE(ComboItems(Form1->TabItem8->ComboEdit15),
                 (QStringList{"get,sys,info [information]", "set,sys,run,1 (start)", "set,owd,name,"}));
        // Filling the list must not put its first command into the input line, which still shows
        // the "-" it has without a list.
        QCOMPARE(Form1->TabItem8->ComboEdit15->currentText(), QString("-"));
    }

    void leftOverUpdater_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("removed");
        QTest::newRow("alone") << QStringList{"VelantorUpdater.exe"} << true;
        // The folder is cleaned only when the updater is the sole file in it. With a second file
        // beside it, both have to stay.
        QTest::newRow("beside another file") << QStringList{"VelantorUpdater.exe", "velantor"} << false;
    }
    void leftOverUpdater()
    {
        QFETCH(QStringList, files);
        for (const QString &file : files)
            WriteIni(Form1->InternDir + "UpdateTemp/" + file, {"x"});
        Start();
        QFETCH(bool, removed);
        // One expectation for the whole folder: either each of the files is gone or each is still
        // there, so a partial removal fails.
        for (const QString &file : files)
            QCOMPARE(QFileInfo::exists(Form1->InternDir + "UpdateTemp/" + file), !removed);
    }

    // The files delivered beside the program: example addresses only, and a command list in the list format.
    void deliveredFiles()
    {
        const QString source = qEnvironmentVariable("WORKBENCH_SOURCE_DIR");
        if (source.isEmpty())
            QSKIP("WORKBENCH_SOURCE_DIR names the delivered files");
        // Uses the delivered folder as program folder in place of the temporary one, so the real
        // files go through the same start as the small ones written by the other tests.
        Start(source);

        QVERIFY(!Form1->windowTitle().isEmpty());
        // The top-level name .example is reserved, so no address delivered here can belong to a
        // real host.
        for (const QString &address :
             {Form1->FirmwareCheckUrl, Form1->SoftwareDownloadLink, Form1->DokuDocUrlEn, Form1->VideoLink})
            QVERIFY2(QUrl(address).host().endsWith(".example"), qPrintable(address));
        QVERIFY(!Form1->Image1->pixmap().isNull());
        QVERIFY(!Form1->TabItem1->Image2->pixmap().isNull());
        // A command is a verb, a group and at least one more character, with an optional note
        // after a blank that opens with a square or round bracket. "set,owd,name," matches because
        // the comma is among the characters allowed in the last part.
        const QRegularExpression entry(R"(^(get|set|Set),(sys|owb|owd),[A-Za-z0-9,]+( [\[(].*)?$)");
        const QStringList commands = ComboItems(Form1->TabItem8->ComboEdit15);
        // Guards the loop below, which would pass without checking anything if the list were
        // empty.
        QVERIFY(commands.size() > 20);
        for (const QString &command : commands)
            QVERIFY2(entry.match(command).hasMatch(), qPrintable(command));
        QVERIFY(Form1->TileAreaBaseWidth > 0 && Form1->TileAreaBaseHeight > 0);
    }
};

// Supplies main with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(ProgramSettingsTest)
#include "program_settings_test.moc"
