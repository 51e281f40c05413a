// Project compare and restore: the colours and notes of the compare, the restore buttons and their refusals, the
// device-list restore tick by tick against the simulated controller, RESTORE ALL through the settings write, and
// taking the project's connection values.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "control_text.h"
#include "link/colours.h"
#include "link/control_state.h"
#include "link/ini_file.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/project_compare.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_information_page.h"
#include "projects/project_restore_page.h"
#include "simulated_link.h"
#include "workbench/editor_state.h"
#include "workbench/main_window.h"
#include "workbench/open_file_dialog.h"
#include "workbench/owd_devices_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

// The send routine is wrapped in this program (the --wrap option in tests/CMakeLists.txt): every command is recorded
// with the tick it left in, and while a test names a simulated controller as the direct peer, that controller
// answers at once, without a transport, and its reply lines are parsed at the start of the next tick.
namespace {

QStringList Sent; // "tick: command"
int CurrentTick = 0;
SimulatedController *DirectPeer = nullptr;
QStringList PendingReplies;

} // namespace

extern "C" {
void __real__ZN6TForm121TcpUdpRsClient1SendenERK7QStringh(TForm1 *form, const QString &cmd, quint8 mode);
void __wrap__ZN6TForm121TcpUdpRsClient1SendenERK7QStringh(TForm1 *form, const QString &cmd, quint8 mode)
{
    Sent << QStringLiteral("%1: %2").arg(CurrentTick).arg(cmd);
    if (!DirectPeer) {
        __real__ZN6TForm121TcpUdpRsClient1SendenERK7QStringh(form, cmd, mode);
        return;
    }
    if (const auto reply = DirectPeer->Answer(cmd))
        PendingReplies << *reply;
}
}

namespace {

// A row of a device list as the controller's list reply and the project file give it.
QString DeviceRow(int device, const QString &romId, const QString &article, const QString &name)
{
    return QStringLiteral("_OWD%1  %2  0  %3  %4").arg(device).arg(romId, article, name).trimmed();
}

const QStringList ThreeDevices = {DeviceRow(1, "28FF000000000001", "11340", "hall"),
                                  DeviceRow(2, "3A00000000000002", "11361", "shutters south"),
                                  DeviceRow(3, "3A00000000000003", "11410", "dimmer")};

void SetRows(QListWidget *list, const QStringList &rows)
{
    list->clear();
    list->addItems(rows);
}

QStringList WithoutTicks(const QStringList &sent)
{
    QStringList commands;
    for (const QString &entry : sent)
        commands << entry.section(": ", 1);
    return commands;
}

QPushButton *RestoreAll()
{
    return Form1->TabItem14->Button87;
}

// One Timer2 tick with the direct peer: first the replies to the previous tick's commands.
void DirectTick()
{
    ++CurrentTick;
    for (const QString &line : std::exchange(PendingReplies, {}))
        Form1->BefehlAuswerten(line);
    Form1->Timer2Timer();
}

// Ticks until both sequences are idle; false when they are not within the limit.
bool RunDirect(int limit = 600)
{
    do
        DirectTick();
    while ((Form1->OwdRestoreState != 0 || Form1->SettingsWriteState != 0) && CurrentTick < limit);
    DirectTick();                      // the last replies
    QCoreApplication::processEvents(); // a message shown after the last tick
    return Form1->OwdRestoreState == 0 && Form1->SettingsWriteState == 0;
}

// The sixteen project settings, by their key in the project file, and what the controller holds after a restore.
const QList<std::pair<QString, QString>> ProjectSettingValues = {
    {"KalSend", "OFF"},      {"KalSendTime", "90"}, {"KalRec", "ON"},      {"KalRecTime", "200"},
    {"DataPrint", "ON"},     {"DataTime", "30"},    {"OwbPolltime", "25"}, {"OwbSearch", "2"},
    {"OwbSearchTime", "40"}, {"OwdFormat", "1"},    {"Ds2408Inv", "ON"},   {"OwdId", "ON"},
    {"Debug", "2"},          {"KalAlarm", "7,2,1"}, {"AutoVaskor", "ON"},  {"AutoVaskor3", "OFF"}};
const QStringList ControllerValues = {"0",  "90", "1", "200", "1", "30",    "25", "2",
                                      "40", "1",  "1", "1",   "2", "7|2|1", "1",  "0"};
const QStringList ControllerKeywords = {"KALSEND",  "KALSENDTIME", "KALREC",     "KALRECTIME", "DATASEND",  "DATATIME",
                                        "POLLTIME", "SEARCH",      "SEARCHTIME", "OWDFORMAT",  "DS2408INV", "OWDID",
                                        "DEBUG",    "KALALARM",    "AUTOVASKOR", "AUTOVASKOR3"};

} // namespace

class ProjectRestoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir Files;
    TestWindows *Windows = nullptr;
    SimulatedController *Simulated = nullptr;

    // A project file with the given communication values, all sixteen settings and the device rows, opened.
    void OpenProject(const QStringList &devices, const QString &port = "502")
    {
        const QString path = Files.filePath("project.ormix");
        IniFile ini(path);
        ini.Clear();
        ini.WriteString("ControllerCommunication", "Type", "ETHERNET");
        ini.WriteString("ControllerCommunication", "IpAdresse", "192.168.178.51");
        ini.WriteString("ControllerCommunication", "Port", port);
        ini.WriteString("ControllerCommunication", "Protokoll", "TCP");
        for (const auto &[key, value] : ProjectSettingValues)
            ini.WriteString("ControllerSettings", key, value);
        for (int row = 0; row < devices.size(); ++row)
            ini.WriteString("OWD", QString::number(row + 1), devices[row]);
        QVERIFY(ini.UpdateFile());
        Form1->OpenDialog1 = [path](const OpenFileRequest &) { return path; };
        Form1->Button4Click();
    }

    // The simulated controller answers directly; its device list is loaded into ListBox5.
    void AnswerDirectly()
    {
        DirectPeer = Simulated;
        Form1->NetConnected = 1; // TRANSMIT needs a link
        Form1->Button20Click();
        DirectTick();
        QCOMPARE(Form1->RESTORE->ListBox5->count(), 30);
        Sent.clear();
        CurrentTick = 0;
    }

private slots:
    void initTestCase() { QVERIFY(Files.isValid()); }
    void init()
    {
        Windows = new TestWindows;
        Simulated = new SimulatedController;
        Form7->ScriptAnswers({});
    }
    void cleanup()
    {
        DirectPeer = nullptr;
        PendingReplies.clear();
        Sent.clear();
        CurrentTick = 0;
        delete Windows;
        delete Simulated;
    }

    // Every pair of both compares, each pair holding the case's two texts.
    void compare_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("compared");
        QTest::addColumn<bool>("red");
        QTest::newRow("no project value") << "---"
                                          << "5" << false;
        QTest::newRow("no project value, none compared") << "---"
                                                         << "---" << false;
        QTest::newRow("different") << "5000"
                                   << "502" << true;
        QTest::newRow("empty against a value") << ""
                                               << "OFF" << true;
        QTest::newRow("case differs") << "on"
                                      << "ON" << true;
        QTest::newRow("equal") << "120"
                               << "120" << false;
    }
    void compare()
    {
        QFETCH(QString, file);
        QFETCH(QString, compared);
        QFETCH(bool, red);
        const quint32 colour = red ? Colours::Red : Colours::Black;

        for (const ProjectSetting &setting : ProjectSettings(*Form1)) {
            const_cast<QLabel *>(setting.File)->setText(file);
            setting.Controller->setText(compared);
            SetTextColor(setting.Controller, red ? Colours::Black : Colours::Red);
        }
        Form1->VergleicheFileConttrollerSettings();
        for (const ProjectSetting &setting : ProjectSettings(*Form1))
            QCOMPARE(TextColor(setting.Controller), colour);

        ProjectInformationPage *page = Form1->RESTOREINFORMATION;
        const QList<std::pair<QLabel *, QLabel *>> pairs = {
            {page->Text241, page->Text240}, {page->Text239, page->Text238}, {page->Text236, page->Text237},
            {page->Text243, page->Text242}, {page->Text227, page->Text247}, {page->Text229, page->Text248},
            {page->Text231, page->Text250}, {page->Text232, page->Text249}, {page->Text246, page->Text251},
            {page->Text324, page->Text329}, {page->Text326, page->Text330}, {page->Text328, page->Text331},
            {page->Text350, page->Text355}, {page->Text352, page->Text356}};
        for (const auto &[fileText, comparedText] : pairs) {
            fileText->setText(file);
            comparedText->setText(compared);
        }
        Form1->VergleicheRestoreInformation();
        for (const auto &[fileText, comparedText] : pairs)
            QCOMPARE(TextColor(comparedText), colour);
        QCOMPARE(Opacity(Form1->RESTORE->Text254), red ? 1.0 : 0.0);
        QCOMPARE(Opacity(Form1->TabItem14->Text96), red ? 1.0 : 0.0);
    }

    // Only the communication values raise the notes; the interface page's handlers compare again.
    void communicationNotes()
    {
        OpenProject({}, "5000");
        ProjectInformationPage *page = Form1->RESTOREINFORMATION;
        InterfacePage *interface = Form1->TabItem11;
        // The workbench's column equals the project but for the port once the interface is chosen.
        interface->ComboBox1->setCurrentText("ETHERNET");
        interface->NumberBox1->setValue(502);
        QCOMPARE(TextColor(page->Text237), Colours::Red);
        QCOMPARE(Opacity(Form1->RESTORE->Text254), 1.0);
        QCOMPARE(Opacity(Form1->TabItem14->Text96), 1.0);

        interface->NumberBox1->setValue(5000);
        QCOMPARE(TextColor(page->Text237), Colours::Black);
        QCOMPARE(Opacity(Form1->RESTORE->Text254), 0.0);
        QCOMPARE(Opacity(Form1->TabItem14->Text96), 0.0);

        page->Text229->setText("C-0000001");
        page->Text248->setText("C-0000002");
        Form1->VergleicheRestoreInformation();
        QCOMPARE(TextColor(page->Text248), Colours::Red);
        QCOMPARE(Opacity(Form1->RESTORE->Text254), 0.0);
    }

    // The whole device-list restore tick by tick: commands, notes and the waits for the acknowledgements.
    void deviceListTimeline()
    {
        AnswerDirectly();
        OpenProject(ThreeDevices);
        Form7->ScriptAnswers({TForm7::AnswerYes});
        Form1->Button63Click();
        QCOMPARE(Form1->OwdRestoreState, 200);
        QCOMPARE(ShownMessages(),
                 QStringList{"QUESTION: ARE YOU SURE PLEASE CLICK \"YES\" FOR RESTORE OWD-LIST TO CONTROLLER"
                             "\n\r(THE EXISTING OWD-LIST IS OVERWRITTEN)"});
        Form7->Shown.clear();

        QVERIFY(RunDirect());
        QCOMPARE(Sent, (QStringList{"1: set,sys,run,0", "12: set,owb,delall", "12: get,sys,data",
                                    "24: set,owd,id,1,28FF000000000001", "31: set,owd,name,1,hall",
                                    "33: set,owd,art,1,11340", "43: get,sys,data", "45: set,owd,id,2,3A00000000000002",
                                    "52: set,owd,name,2,shutters south", "54: set,owd,art,2,11361", "64: get,sys,data",
                                    "66: set,owd,id,3,3A00000000000003", "73: set,owd,name,3,dimmer",
                                    "75: set,owd,art,3,11410", "86: set,owb,save", "88: set,sys,run,1",
                                    "99: get,sys,data", "99: get,owb,listall1"}));
        QCOMPARE(
            ShownMessages(),
            (QStringList{"INFO: STOP RUNNING OWB...", "INFO: DELETE ALL OWD IN CONTROLLER...",
                         "INFO: RESTORE OWD1 DATA ...", "INFO: RESTORE OWD2 DATA ...", "INFO: RESTORE OWD3 DATA ...",
                         "INFO: SAVE ALL OWD TO CONTROLLER PERMANENT...", "INFO: START RUNNING OWB..."}));
        QVERIFY(!Form7->isVisible());
        // The controller's list, read back, is the project's.
        QCOMPARE(ListRows(Form1->RESTORE->ListBox5).mid(0, 3), ThreeDevices);
        QCOMPARE(ListRows(Form1->RESTORE->ListBox5)[3].trimmed(), DeviceRow(4, "FFFFFFFFFFFFFFFF", "0", ""));
        QVERIFY(Simulated->Devices.Saved);
    }

    // The technician looks at another device while the restore waits for an acknowledgement (the 1-WIRE/OWD page
    // shown again selects its device, a click on the project's list selects that row): the restore still writes
    // each row's own name and article, and every row once.
    void anotherDeviceChosenMeanwhile()
    {
        AnswerDirectly();
        OpenProject(ThreeDevices);
        Form7->ScriptAnswers({TForm7::AnswerYes});
        Form1->Button63Click();
        while (!Sent.filter("set,owd,id,1,").size() && CurrentTick < 100)
            DirectTick();
        Form1->TabItem4->ListBox1->setCurrentRow(4);
        Form1->ListBox1Change();
        DirectTick();
        Form1->RESTORE->ListBox6->setCurrentRow(2);
        Form1->ListBox6Click();
        QVERIFY(RunDirect());

        QCOMPARE(WithoutTicks(Sent).filter(QRegularExpression("^set,owd")),
                 (QStringList{"set,owd,id,1,28FF000000000001", "set,owd,name,1,hall", "set,owd,art,1,11340",
                              "set,owd,id,2,3A00000000000002", "set,owd,name,2,shutters south", "set,owd,art,2,11361",
                              "set,owd,id,3,3A00000000000003", "set,owd,name,3,dimmer", "set,owd,art,3,11410"}));
        QCOMPARE(ListRows(Form1->RESTORE->ListBox5).mid(0, 3), ThreeDevices);
    }

    // Rows without a device are passed over, rows the id command cannot take are named at the end; an
    // acknowledgement that does not come ends the restore without saving the partial list. The warnings name the
    // device a row holds, the progress notes count the rows.
    void deviceListCases_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("restoreAll");
        QTest::addColumn<QString>("withheld");
        QTest::addColumn<QStringList>("commands"); // of the rows and the save, in order
        QTest::addColumn<QString>("warning");      // empty: none
        QTest::addColumn<QList<int>>("noted");     // the rows of the "RESTORE OWDn DATA ..." notes, counted from 1

        const QString free = "FFFFFFFFFFFFFFFF";
        const QStringList allAcknowledged = {"set,owd,id,2,3A00000000000002",
                                             "set,owd,name,2,shutters south",
                                             "set,owd,art,2,11361",
                                             "set,owd,id,4,3A00000000000004",
                                             "set,owd,art,4,0",
                                             "set,owb,save"};
        const QStringList freeAround = {
            DeviceRow(1, free, "0", ""), DeviceRow(2, "3A00000000000002", "11361", "shutters south"),
            DeviceRow(3, free, "0", ""), DeviceRow(4, "3A00000000000004", "---", ""), DeviceRow(5, free, "0", "")};
        QTest::newRow("free rows around, no name, no article")
            << freeAround << false << QString() << allAcknowledged << QString() << QList<int>{2, 4};
        const QString notRestored = "NOT RESTORED (ROM-ID NOT 16 CHARACTERS OR NO OWD NUMBER): ";
        QTest::newRow("short ROM id") << QStringList{DeviceRow(1, "28FF0000", "11340", "hall"), freeAround[1],
                                                     DeviceRow(3, "0", "11340", "x"), freeAround[3]}
                                      << false << QString() << allAcknowledged << notRestored + "OWD1, OWD3"
                                      << QList<int>{2, 4};
        QTest::newRow("no ROM id at all") << QStringList{freeAround[0], freeAround[2]} << false << QString()
                                          << QStringList{"set,owb,save"} << QString() << QList<int>{};
        const QString id2 = "set,owd,id,2,3A00000000000002";
        QTest::newRow("id not acknowledged")
            << freeAround << false << "set,owd,id,2," << QStringList{id2, id2, id2}
            << "OWD2: THE CONTROLLER DID NOT ACKNOWLEDGE THE ROM-ID.\n\rTHE OWD-LIST WAS NOT SAVED PERMANENT."
            << QList<int>{2, 2, 2};
        QTest::newRow("name not acknowledged")
            << freeAround << false << "set,owd,name," << QStringList{id2, "set,owd,name,2,shutters south"}
            << "OWD2: THE CONTROLLER DID NOT ACKNOWLEDGE THE NAME.\n\rTHE OWD-LIST WAS NOT SAVED PERMANENT."
            << QList<int>{2};
        QTest::newRow("article not acknowledged")
            << freeAround << false << "set,owd,art,4," << allAcknowledged.mid(0, 5)
            << "OWD4: THE CONTROLLER DID NOT ACKNOWLEDGE THE ARTICLE NO.\n\rTHE OWD-LIST WAS NOT SAVED PERMANENT."
            << QList<int>{2, 4};
        // RESTORE ALL stops with the device list: no settings are written and saved after it.
        QTest::newRow("id not acknowledged in RESTORE ALL")
            << freeAround << true << "set,owd,id,2," << QStringList{id2, id2, id2}
            << "OWD2: THE CONTROLLER DID NOT ACKNOWLEDGE THE ROM-ID.\n\rTHE OWD-LIST WAS NOT SAVED PERMANENT.\n\r"
               "THE CONTROLLER SETTINGS WERE NOT RESTORED."
            << QList<int>{2, 2, 2};

        // A project whose list is not numbered 1, 2, 3 ...: device 7 in the second row, a short id of device 3 in
        // the third, a row without a device number in the fourth, device 20 in the sixth.
        const QStringList renumbered = {DeviceRow(12, free, "0", ""),
                                        DeviceRow(7, "3A00000000000007", "11361", "shutters south"),
                                        DeviceRow(3, "28FF0000", "11340", "hall"),
                                        "_OWD  3A00000000000005  0  11340  no number",
                                        DeviceRow(9, free, "0", ""),
                                        DeviceRow(20, "3A00000000000020", "---", "")};
        const QStringList device7 = {"set,owd,id,7,3A00000000000007", "set,owd,name,7,shutters south",
                                     "set,owd,art,7,11361"};
        const QString id20 = "set,owd,id,20,3A00000000000020";
        QTest::newRow("devices not numbered by their row")
            << renumbered << false << QString() << device7 + QStringList{id20, "set,owd,art,20,0", "set,owb,save"}
            << notRestored + "OWD3, ROW 4" << QList<int>{2, 6};
        QTest::newRow("id of a renumbered device not acknowledged")
            << renumbered << false << "set,owd,id,20," << device7 + QStringList{id20, id20, id20}
            << "OWD20: THE CONTROLLER DID NOT ACKNOWLEDGE THE ROM-ID.\n\rTHE OWD-LIST WAS NOT SAVED PERMANENT.\n\r" +
                   notRestored + "OWD3, ROW 4"
            << QList<int>{2, 6, 6, 6};
    }
    void deviceListCases()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, restoreAll);
        QFETCH(QString, withheld);
        QFETCH(QStringList, commands);
        QFETCH(QString, warning);
        QFETCH(QList<int>, noted);

        AnswerDirectly();
        Simulated->Registration.Withheld = withheld;
        SetRows(Form1->RESTORE->ListBox6, rows);
        Form1->OwdRestoreAck = 1; // left by an earlier restore: it stands for no acknowledgement of this one
        Form7->ScriptAnswers({TForm7::AnswerYes});
        if (restoreAll) {
            Form1->RESTORE->Text181->setText("ON"); // a project with settings
            Form1->RESTORE->GroupBox23->setEnabled(true);
            Form1->Button87Click();
        } else {
            Form1->Button63Click();
        }
        Form7->Shown.clear();
        QVERIFY(RunDirect());
        QCOMPARE(Tag(RestoreAll()), 0);
        QCOMPARE(WithoutTicks(Sent).filter(QRegularExpression("^set,sys,(kal|save)")), QStringList());

        QStringList sent = WithoutTicks(Sent).filter(QRegularExpression("^set,(owd|owb,save)"));
        QCOMPARE(sent, commands);
        // The bus runs again and the list is reloaded in every case.
        QStringList end = WithoutTicks(Sent).filter(QRegularExpression("^(set,sys,run|get,owb)"));
        QCOMPARE(end.mid(end.size() - 2), (QStringList{"set,sys,run,1", "get,owb,listall1"}));
        QCOMPARE(Simulated->System.Running, 1);
        QCOMPARE(Simulated->Registration.Saves, commands.contains("set,owb,save") ? 1 : 0);
        const QStringList warnings = ShownMessages().filter(QRegularExpression("^WARNING: "));
        QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{"WARNING: " + warning});
        // Only the notes were shown without waiting: a missing id never brings a message inside the tick.
        QCOMPARE(ShownMessages().filter(QRegularExpression("^(INFORMATION|QUESTION)")), QStringList());
        QStringList notes;
        for (int row : noted)
            notes << QStringLiteral("INFO: RESTORE OWD%1 DATA ...").arg(row);
        QCOMPARE(ShownMessages().filter(QRegularExpression("^INFO: RESTORE OWD")), notes);
    }

    // RESTORE ALL: the device list, two seconds after its reload the settings through the write sequence's restore
    // run, which reloads and saves them; afterwards the controller holds the project and nothing is left marked.
    void restoreAll()
    {
        AnswerDirectly();
        Simulated->Settings.Answer("set,owb,polltime,77");
        OpenProject(ThreeDevices);
        Form1->RESTORE->GroupBox23->setEnabled(true);
        Form7->ScriptAnswers({TForm7::AnswerYes});
        Form1->Button87Click();
        QCOMPARE(Tag(RestoreAll()), 1);
        QVERIFY(RunDirect());

        const QStringList commands = WithoutTicks(Sent);
        const qsizetype reload = commands.indexOf("get,owb,listall1");
        const qsizetype settingsStart = commands.lastIndexOf("set,sys,run,0");
        QVERIFY(reload > 0 && settingsStart > reload);
        // The settings restore starts eleven ticks after the list reload; its first command leaves at the next.
        QCOMPARE(Sent[settingsStart].section(':', 0, 0).toInt() - Sent[reload].section(':', 0, 0).toInt(), 12);
        QCOMPARE(commands.mid(settingsStart + 1, 17),
                 (QStringList{"set,sys,kalsend,0", "set,sys,kalsendtime,90", "set,sys,kalrec,1",
                              "set,sys,kalrectime,200", "set,sys,dataprint,1", "set,sys,datatime,30",
                              "set,owb,polltime,25", "set,owb,search,2", "set,owb,searchtime,40", "set,owd,format,1",
                              "set,owd,DS2408INV,1", "set,owb,owdid,1", "set,sys,debug,2", "set,owb,autovaskor,1",
                              "set,owb,autovaskor3,0", "set,sys,kalalarm,7,2,1", "get,sys,setting"}));
        QCOMPARE(commands.mid(settingsStart + 18), (QStringList{"set,sys,save", "set,sys,run,1"}));
        QCOMPARE(Simulated->Settings.Saves, 1);
        QCOMPARE(Simulated->Registration.Saves, 1);
        for (qsizetype i = 0; i < ControllerKeywords.size(); ++i)
            QCOMPARE(Simulated->Settings.Value(ControllerKeywords[i]), ControllerValues[i]);

        QCOMPARE(Tag(RestoreAll()), 0);
        QCOMPARE(Tag(Form1->RESTORE->Button65), 0);
        QVERIFY(!Form7->isVisible());
        // The save was acknowledged: nothing is left to save permanently.
        QCOMPARE(Opacity(Form1->TabItem13->Rectangle40), 0.0);
        // The settings read back compare equal with the project once the compare's countdown ran out.
        for (int tick = 0; tick < 10; ++tick)
            DirectTick();
        for (const ProjectSetting &setting : ProjectSettings(*Form1)) {
            QCOMPARE(setting.Controller->text(), setting.File->text());
            QCOMPARE(TextColor(setting.Controller), Colours::Black);
        }
    }

    // A restore refused before it starts leaves no request behind: a later run never turns into an unrequested
    // settings restore with a permanent save.
    void refusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("no project device list")
            << "no project"
            << "Button63" << QStringList{"INFO: PLEASE OPEN PROJECT-FILE AND LOAD CONTROLLER-SETTINGS FIRST."};
        QTest::newRow("question answered NO") << "project"
                                              << "Button63" << QStringList{"QUESTION"};
        QTest::newRow("no project settings") << "no project"
                                             << "Button65" << QStringList{"INFO: PLEASE OPEN PROJECT-FILE FIRST."};
        QTest::newRow("no link") << "project, no link"
                                 << "Button65" << QStringList{"INFORMATION: PLEASE CONNECT TO CONTROLLER."};
        QTest::newRow("device list, no link")
            << "project, no link"
            << "Button63" << QStringList{"INFORMATION: PLEASE CONNECT TO CONTROLLER."};
        QTest::newRow("restore all, no project") << "no project"
                                                 << "Button87" << QStringList{"INFO: PLEASE OPEN PROJECT-FILE FIRST."};
    }
    void refusals()
    {
        QFETCH(QString, situation);
        QFETCH(QString, button);
        QFETCH(QStringList, messages);

        if (situation.startsWith("project")) {
            SetRows(Form1->RESTORE->ListBox5, ThreeDevices);
            OpenProject(ThreeDevices);
        }
        Form1->NetConnected = situation.endsWith("no link") ? 0 : 1;
        Form1->RESTORE->GroupBox23->setEnabled(false); // RESTORE ALL goes straight to the settings
        Form7->ScriptAnswers({TForm7::AnswerNo});
        SetTag(RestoreAll(), 1);
        if (button == "Button63")
            Form1->Button63Click();
        else if (button == "Button65")
            Form1->Button65Click();
        else
            Form1->Button87Click();

        QStringList shown = ShownMessages();
        for (QString &message : shown)
            message = message.startsWith("QUESTION") ? "QUESTION" : message;
        QCOMPARE(shown, messages);
        QCOMPARE(Tag(RestoreAll()), 0);
        QCOMPARE(Tag(Form1->RESTORE->Button65), 0);
        QCOMPARE(Form1->OwdRestoreState, 0);
        QCOMPARE(Form1->SettingsWriteState, 0);
    }

    // While a restore or a write runs, the restore buttons and LOAD ALL do nothing, and a running RESTORE ALL keeps
    // its request. (LOAD ALL would empty the settings editors that the write has still to send.)
    void nothingWhileARunGoes()
    {
        SetRows(Form1->RESTORE->ListBox5, ThreeDevices);
        OpenProject(ThreeDevices);
        Form1->NetConnected = 1;
        Form1->ConnectionShown = 1;
        Form1->InfoLoaded = Form1->SettingsLoaded = Form1->OwdListLoaded = 1;
        Form1->RESTORE->GroupBox23->setEnabled(true);
        Form1->SettingsWriteState = 9;
        Form1->Button87Click();
        QCOMPARE(Tag(RestoreAll()), 0);
        for (QPushButton *loadAll : {Form1->TabItem14->Button86, Form1->RESTORE->Button64}) {
            loadAll->click();
            QCOMPARE(Form1->LoadAllState, 0);
            QCOMPARE(Form1->SettingsLoaded, quint8(1));
        }
        Form1->SettingsWriteState = 0;

        Form1->OwdRestoreState = 190;
        SetTag(RestoreAll(), 1);
        Form1->Button87Click();
        Form1->Button63Click();
        Form1->Button65Click();
        QCOMPARE(Tag(RestoreAll()), 1);
        QCOMPARE(Form1->OwdRestoreState, 190);
        QCOMPARE(Form1->SettingsWriteState, 0);
        QCOMPARE(ShownMessages(), QStringList());
        QCOMPARE(TextColor(Form1->TabItem13->ComboEdit7), Colours::Black);
    }

    // With the device group disabled, RESTORE ALL restores only the settings: the project's values in red in the
    // editors, KAL ALARM included, and the write sequence's restore run started.
    void restoreAllWithoutDeviceGroup()
    {
        OpenProject(ThreeDevices);
        Form1->NetConnected = 1;
        Form1->RESTORE->GroupBox23->setEnabled(false);
        Form1->Button87Click();
        QCOMPARE(Form1->OwdRestoreState, 0);
        QCOMPARE(Form1->SettingsWriteState, 1);
        QCOMPARE(Tag(Form1->RESTORE->Button65), 1);
        QCOMPARE(Tag(RestoreAll()), 1);
        for (const ProjectSetting &setting : ProjectSettings(*Form1)) {
            QCOMPARE(EditorText(setting.Editor), setting.File->text());
            QVERIFY(IsEdited(setting.Editor));
        }
    }

    void loadAll()
    {
        Form1->InfoLoaded = Form1->SettingsLoaded = Form1->OwdListLoaded = 1;
        Form1->Button64Click();
        QCOMPARE(ShownMessages(), QStringList{"INFO: PLEASE CONNECT TO CONTROLLER FIRST."});
        QCOMPARE(Form1->LoadAllState, 0);
        QCOMPARE(Form1->InfoLoaded, quint8(1));

        Form1->ConnectionShown = 1;
        Form1->TabItem14->Button86->click();
        QCOMPARE(Form1->LoadAllState, 42);
        QCOMPARE(Form1->InfoLoaded + Form1->SettingsLoaded + Form1->OwdListLoaded, 0);
    }

    // The project's connection values go into the interface page only while no link is open and only when they
    // could be connected to; the page's handlers then show them and compare again.
    void connectionValues_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("taken") << "10.0.0.7"
                               << "5000"
                               << "UDP" << QString();
        QTest::newRow("no values") << "---"
                                   << "---"
                                   << "---" << QString();
        QTest::newRow("port out of range") << "10.0.0.7"
                                           << "70000"
                                           << "UDP"
                                           << "THE PROJECT-FILE HOLDS NO VALID VALUE FOR\n\rPORT (1-65535): 70000";
        QTest::newRow("port 0") << "10.0.0.7"
                                << "0"
                                << "TCP"
                                << "THE PROJECT-FILE HOLDS NO VALID VALUE FOR\n\rPORT (1-65535): 0";
        QTest::newRow("address and port")
            << "10.0.0.256"
            << "50x"
            << "UDP"
            << "THE PROJECT-FILE HOLDS NO VALID VALUE FOR\n\rIP-ADRESS: 10.0.0.256\n\rPORT (1-65535): 50x";
        QTest::newRow("address with three parts") << "10.0.7"
                                                  << "5000"
                                                  << "UDP"
                                                  << "THE PROJECT-FILE HOLDS NO VALID VALUE FOR\n\rIP-ADRESS: 10.0.7";
    }
    void connectionValues()
    {
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, protocol);
        QFETCH(QString, refusal);

        InterfacePage *interface = Form1->TabItem11;
        ProjectInformationPage *file = Form1->RESTOREINFORMATION;
        file->Text241->setText("ETHERNET");
        file->Text239->setText(address);
        file->Text236->setText(port);
        file->Text243->setText(protocol);
        const QString oldAddress = interface->Edit1->text();

        Form1->NetConnected = 1;
        Form1->RESTOREINFORMATION->Button85->click();
        QCOMPARE(ShownMessages(), QStringList{"INFORMATION: PLEASE DISCONNECT TO CONTROLLER."});
        QCOMPARE(interface->Edit1->text(), oldAddress);
        Form7->Shown.clear();

        Form1->NetConnected = 0;
        Form1->Button85Click();
        if (!refusal.isEmpty()) {
            QCOMPARE(ShownMessages(), QStringList{"INFORMATION: " + refusal});
            QCOMPARE(interface->Edit1->text(), oldAddress);
            QCOMPARE(interface->NumberBox1->value(), 502);
            QVERIFY(interface->RadioButton1->isChecked());
            QCOMPARE(interface->ComboBox1->currentIndex(), -1);
            return;
        }
        QCOMPARE(ShownMessages(), QStringList());
        QCOMPARE(interface->ComboBox1->currentText(), QStringLiteral("ETHERNET"));
        if (address == "---") {
            QCOMPARE(interface->Edit1->text(), oldAddress);
            return;
        }
        QCOMPARE(interface->Edit1->text(), address);
        QCOMPARE(interface->NumberBox1->value(), port.toInt());
        QVERIFY(interface->RadioButton2->isChecked());
        const QStringList shownValues = {file->Text240->text(), file->Text238->text(), file->Text237->text(),
                                         file->Text242->text()};
        QCOMPARE(shownValues, (QStringList{"ETHERNET", address, port, protocol}));
        for (const QLabel *value : {file->Text240, file->Text238, file->Text237, file->Text242})
            QCOMPARE(TextColor(value), Colours::Black);
        QCOMPARE(Opacity(Form1->RESTORE->Text254), 0.0);
    }

    // Three devices restored through the real link: the fake controller's list afterwards is the project's.
    void threeDevicesOverTcp()
    {
        delete Windows;
        Windows = nullptr;
        SimulatedLink link;
        QVERIFY(link.ConnectTcp());
        Form1->NetConnected = 1; // as the connect button leaves it
        Form1->Button20Click();
        QVERIFY(link.TickUntil([] { return Form1->RESTORE->ListBox5->count() == 30; }));
        SetRows(Form1->RESTORE->ListBox6, ThreeDevices);
        Form7->ScriptAnswers({TForm7::AnswerYes});
        Form1->Button63Click();
        for (int tick = 0; tick < 300 && Form1->OwdRestoreState != 0; ++tick) {
            QTest::qWait(2);
            link.Tick();
        }
        QCOMPARE(Form1->OwdRestoreState, 0);
        QVERIFY(link.TickUntil([] { return Form1->RESTORE->ListBox5->count() == 30; }));
        QCOMPARE(ListRows(Form1->RESTORE->ListBox5).mid(0, 3), ThreeDevices);
        // The question, and no warning.
        QCOMPARE(std::count_if(Form7->Shown.begin(), Form7->Shown.end(),
                               [](const TForm7::ShownMessage &message) { return message.Buttons != 0; }),
                 1);
        QCOMPARE(link.Simulated.Registration.Saves, 1);
        QVERIFY(link.Simulated.Devices.Saved);
    }
};

QTEST_MAIN(ProjectRestoreTest)
#include "project_restore_test.moc"
