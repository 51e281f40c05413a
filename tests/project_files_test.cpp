// Project files, customer files and the installer file: a project saved after a load-all from the simulated
// controller and opened again in fresh windows, the bytes of the files, what an older file leaves behind, partial
// and long files, the refusals and the customer question of the buttons that start a load-all.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "control_text.h"
#include "file_dialog_answers.h"
#include "link/control_state.h"
#include "link/ini_file.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/windows1252.h"
#include "projects/contact_data.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_general_page.h"
#include "simulated_link.h"
#include "test_files.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/windows.h"

namespace {

// File column, and the control whose value the project keeps there.
const QList<std::pair<QString, QString>> ProjectValues = {
    {"Text241", "Text240"},     {"Text239", "Text238"},     {"Text236", "Text237"},     {"Text243", "Text242"},
    {"Text227", "Text17"},      {"Text229", "Text19"},      {"Text231", "Text21"},      {"Text232", "Text22"},
    {"Text246", "SpinBox1"},    {"Text324", "Text318"},     {"Text326", "Text320"},     {"Text328", "Text322"},
    {"Text350", "Text346"},     {"Text352", "Text348"},     {"Text181", "ComboEdit1"},  {"Text183", "ComboEdit2"},
    {"Text185", "ComboEdit3"},  {"Text187", "ComboEdit4"},  {"Text189", "ComboEdit5"},  {"Text191", "ComboEdit6"},
    {"Text193", "ComboEdit7"},  {"Text195", "ComboEdit8"},  {"Text197", "ComboEdit9"},  {"Text199", "ComboEdit10"},
    {"Text201", "ComboEdit11"}, {"Text203", "ComboEdit12"}, {"Text205", "ComboEdit13"}, {"Text99", "Edit17"},
    {"Text274", "ComboEdit17"}, {"Text312", "ComboEdit27"}};

// The order matters: CustomerState reports the six fields in this order, and customerFiles
// compares that with a literal list in which "Bern" stands fourth because Edit12, the city, is
// fourth here.
const QStringList CustomerTexts = {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14"};

// Asked through Form1 on each call instead of being kept, because roundTrip and customerFiles work
// with a second set of windows after the first; a stored pointer would still refer to the page of
// the earlier set.
ProjectGeneralPage *General()
{
    return Form1->GENERAL;
}

} // namespace

// The tests share one temporary folder, so a file written by one is still there for the next, and
// each test writes the files it needs under its own names. "missing" and "gone.ormix" must not be
// created in it: the save failures and the "file gone" row depend on their absence.
class ProjectFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir Files;
    QStringList Dialogs; // the dialogs asked, with their requests, in order

    // Only builds the path; neither the file nor a folder in the name is created, which is what
    // lets "missing/folder/p.ormix" serve as a target that cannot be written.
    QString FilePath(const QString &name) const { return Files.filePath(name); }

    // Fills the fields with text that is hard to store: umlauts and ß, which take one byte in
    // Windows-1252 but two in UTF-8, a semicolon, which some ini readers take as the start of a
    // comment, and a note with an empty line. CheckBox7 is left alone, so the state holds both
    // ticked and unticked boxes.
    static void FillCustomer()
    {
        ProjectGeneralPage *page = General();
        page->Edit9->setText(QStringLiteral("Müller & Söhne GmbH"));
        page->Edit10->setText(QStringLiteral("Jürgen Weiß"));
        page->Edit11->setText(QStringLiteral("Hauptstraße 5"));
        page->Edit12->setText(QStringLiteral("8000 Zürich"));
        page->Edit13->setText(QStringLiteral("Lagerhalle"));
        page->Edit14->setText(QStringLiteral("Industrieweg 12; Tor 3"));
        page->CheckBox1->setChecked(true);
        page->CheckBox8->setChecked(true);
        page->Memo1->setPlainText(QStringLiteral("Zeile A\n\nZeile C"));
    }

    // Puts the whole customer page into ten strings: six texts, three tick boxes, then the note.
    // Two pages can so be compared with one QCOMPARE, and customerFiles can spell out the expected
    // state as a list.
    static QStringList CustomerState()
    {
        QStringList state;
        for (const QString &name : CustomerTexts)
            state << ShownText(name);
        ProjectGeneralPage *page = General();
        for (const QCheckBox *box : {page->CheckBox1, page->CheckBox7, page->CheckBox8})
            state << (box->isChecked() ? "ticked" : "unticked");
        state << page->Memo1->toPlainText();
        return state;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row; if a check
    // fails here, the test function itself is not run.
    void init()
    {
        QVERIFY(Files.isValid());
        // The size checks on the list count only the dialogs of the current test or data row, so
        // entries of an earlier one must be gone.
        Dialogs.clear();
    }

    // Saved at the end of a load-all from the simulated controller, opened in fresh windows: every value, device
    // row, customer field and note line comes back, and the file is Windows-1252 with CR LF in the section order.
    void roundTrip()
    {
        const QString path = FilePath("Projekt Süd.ormix");
        // These copies are declared outside the block because the windows and the controller they
        // are read from end with it, while the comparisons come after.
        QStringList saved;
        QStringList customer;
        QStringList devices;
        QString port;
        {
            SimulatedLink link;
            QVERIFY(link.ConnectTcp());
            // Taken from the running controller and kept as text, since the saved values are later
            // expected to contain this very port.
            port = QString::number(link.Controller.Port());
            // The workbench's column of COMMUNICATION/INFO as the interface page's handlers fill it.
            QComboBox *interfaces = Form1->TabItem11->ComboBox1;
            // A combo box that is not editable takes by setCurrentText only an entry it already
            // has, so the entry is added first.
            interfaces->addItem("ETHERNET");
            interfaces->setCurrentText("ETHERNET");
            Form1->Edit1Change();
            Form1->NumberBox1Change();
            Form1->RadioButton1Change();
            Form1->FirmwareCheckDelay = 0;
            Form1->Timer1Timer(); // the connection is shown
            FillCustomer();
            // The second argument answers a save dialog, the third an open dialog, and an empty
            // one stands for cancelling. The answers are set before the button is pressed because
            // the save dialog comes up by itself once the load-all has finished.
            AnswerFileDialogs(Dialogs, path, {});

            // The click only starts the load-all: state 42 is the same value loadAllButtons
            // expects for a started sequence. The dialog follows later, while the link is running.
            Form1->Button54Click();
            QCOMPARE(ShownMessages(), QStringList());
            QCOMPARE(Form1->LoadAllState, 42);
            // The result of the wait is not looked at; if no dialog came, the size check on the
            // next line fails.
            link.SecondsUntil([this] { return !Dialogs.isEmpty(); });
            QCOMPARE(Dialogs.size(), 1);
            QVERIFY(Dialogs[0].startsWith("Enter the file name: | Project-File (*.ormix) | ormix | "));
            // A recorded request is joined with " | " and section() counts from zero: 0 is the
            // title, 1 the filter, 2 the suffix, 3 the folder and 4 the proposed name. The name
            // holds the value that stands sixth in the saved list, "C-0004224".
            QVERIFY2(Dialogs[0].section(" | ", 4).startsWith("Project_C-0004224_"), qPrintable(Dialogs[0]));
            // The folder of the chosen file is remembered with a closing slash.
            QCOMPARE(Form1->ProjectDir, Files.path() + "/");

            // Reads the second name of each pair, the live control. After opening, the first names
            // are read in the same order, so the two lists can be compared entry by entry.
            for (const auto &[file, source] : ProjectValues)
                saved << ShownText(source);
            customer = CustomerState();
            devices = ListRows(Form1->TabItem4->ListBox1);
        }
        // Fixed values for the start of the list: comparing only saved with opened would also
        // succeed if both held nothing but defaults.
        QCOMPARE(saved.mid(0, 6), (QStringList{"ETHERNET", "127.0.0.2", port, "TCP", "1000120", "C-0004224"}));
        QCOMPARE(devices.size(), 30);
        QVERIFY(devices[0].startsWith("_OWD1  "));

        const QByteArray bytes = FileBytes(path);
        // Equal counts mean that each line feed has a carriage return before it.
        QVERIFY(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"));
        QVERIFY(bytes.contains("Company=M\xFCller & S\xF6hne GmbH\r\n"));
        // An empty note line still gets its own key, "Note2=", so the lines after it keep their
        // numbers. The leading CR LF ties the match to the start of a line.
        QVERIFY(bytes.contains("\r\nNote1=Zeile A\r\nNote2=\r\nNote3=Zeile C\r\n"));
        QStringList sections;
        // Splitting at the line feed leaves the carriage return at the end of each piece;
        // trimmed() removes it before the headings are compared.
        for (const QByteArray &line : bytes.split('\n'))
            if (line.startsWith('['))
                sections << QString::fromLatin1(line.trimmed());
        QCOMPARE(sections, (QStringList{"[ControllerCommunication]", "[ControllerInformation]", "[ControllerSettings]",
                                        "[OWD]", "[Kunde]"}));

        // Built only after the block above has closed, so what these windows show can have come
        // from nowhere but the file.
        TestWindows fresh;
        AnswerFileDialogs(Dialogs, {}, path);
        Form1->Button4Click();
        QStringList opened;
        for (const auto &[file, source] : ProjectValues)
            opened << ShownText(file);
        QCOMPARE(opened, saved);
        // A row without a name ends in its separator's blanks, which come back too.
        QVERIFY(devices.contains("_OWD6  FFFFFFFFFFFFFFFF  0  0  "));
        QCOMPARE(ListRows(Form1->RESTORE->ListBox6), devices);
        QCOMPARE(CustomerState(), customer);
        // The label shows the file name without its folder, with the space and the umlaut intact.
        QCOMPARE(Form1->RESTORE->Text153->text(), QStringLiteral("FILE: Projekt Süd.ormix"));
        // Opening a project fills the customer fields but does not set this mark; opening a
        // customer file sets it to 1, as customerFiles shows.
        QCOMPARE(Form1->CustomerDataLoaded, quint8(0));
        QCOMPARE(ShownMessages(), QStringList());
    }

    // Written fresh: rows, note lines and sections of an older file under that name do not survive.
    void savingOverALongerProject()
    {
        TestWindows windows;
        const QString path = FilePath("old.ormix");
        QStringList old{"[Extra]", "Key=kept?", "[OWD]"};
        // Both %1 take the plain row number and %2 the same number padded to three digits, so row
        // 7 gives key 7, "_OWD7" and an address ending in 007.
        for (int row = 1; row <= 30; ++row)
            old << QStringLiteral("%1=_OWD%1  28FF000000000%2  0  11340  OLD").arg(row).arg(row, 3, 10, QChar('0'));
        old << "[Kunde]";
        for (int line = 1; line <= 12; ++line)
            old << QStringLiteral("Note%1=old line %1").arg(line);
        WriteBytes(path, IniBytes(old));

        // Giving the list as parent appends the item and hands its ownership to the list.
        for (int row = 1; row <= 3; ++row)
            new QListWidgetItem(QStringLiteral("_OWD%1  28FF00000000000%1  0  11340  NEW").arg(row),
                                Form1->TabItem4->ListBox1);
        General()->Memo1->setPlainText("only line");
        AnswerFileDialogs(Dialogs, path, {});
        Form1->SaveProject();

        const IniFile ini(path);
        QCOMPARE(ini.ReadSection("OWD"), (QStringList{"1", "2", "3"}));
        // The section also holds the customer fields, so the keys are filtered by their start; of
        // the twelve old note keys only the first may remain, with its new text.
        QCOMPARE(ini.ReadSection("Kunde").filter(QRegularExpression("^Note")), QStringList{"Note1"});
        QCOMPARE(ini.ReadString("Kunde", "Note1", {}), QStringLiteral("only line"));
        QVERIFY(!ini.SectionExists("Extra"));
    }

    // A file that cannot be written is told, not passed over; a cancelled dialog writes nothing.
    void saveFailureAndCancel()
    {
        TestWindows windows;
        const QString path = FilePath("missing/folder/p.ormix");
        AnswerFileDialogs(Dialogs, path, {});
        Form1->SaveProject();
        QCOMPARE(Form7->Shown.size(), 1);
        QCOMPARE(Form7->Shown[0].Caption, QStringLiteral("INFORMATION"));
        QVERIFY(Form7->Shown[0].Text.startsWith("THE FILE COULD NOT BE SAVED:\n" + path));
        QVERIFY(!QFile::exists(path));

        // Read after the failed save, so the comparison below concerns the cancelled dialog alone.
        const QString before = Form1->ProjectDir;
        AnswerFileDialogs(Dialogs, {}, {});
        Form1->SaveProject();
        QCOMPARE(Form1->ProjectDir, before);
        // Still the one message from the failed save: cancelling adds none.
        QCOMPARE(Form7->Shown.size(), 1);
    }

    // Expected row counts for a set of keys: 1, 2, 3, 5 stops at the missing 4 and gives three
    // rows, 35 keys are cut at 30, and without key 1 nothing is shown although 2 and 3 exist.
    void deviceRows_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("rows");
        QTest::newRow("keys 1 to 3 and 5") << QList<int>{1, 2, 3, 5} << 3;
        QList<int> many;
        for (int key = 1; key <= 35; ++key)
            many << key;
        QTest::newRow("35 keys") << many << 30;
        QTest::newRow("no key 1") << QList<int>{2, 3} << 0;
    }
    // The project's device rows: keys "1" to "30" in order, up to the first missing one.
    void deviceRows()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, rows);
        TestWindows windows;
        // A row left from before must disappear on opening; in the case without key 1 the expected
        // count of 0 holds only if the list was emptied.
        new QListWidgetItem("earlier project", Form1->RESTORE->ListBox6);
        QStringList lines{"[OWD]"};
        for (int key : keys)
            lines << QStringLiteral("%1=_OWD%1  FFFFFFFFFFFFFFFF  0  0").arg(key);
        WriteBytes(FilePath("devices.ormix"), IniBytes(lines));
        AnswerFileDialogs(Dialogs, {}, FilePath("devices.ormix"));
        Form1->Button4Click();
        const QStringList shown = ListRows(Form1->RESTORE->ListBox6);
        QCOMPARE(shown.size(), rows);
        for (int row = 0; row < rows; ++row)
            QVERIFY(shown[row].startsWith(QStringLiteral("_OWD%1  ").arg(row + 1)));
    }

    // Missing keys read as their defaults ("---", the controller number too; empty settings and customer data);
    // every note line comes back, empty ones and those beyond the ninth included.
    void partialAndLongProjects()
    {
        TestWindows windows;
        // Ticked beforehand, so that the unticked box at the end shows that a missing key resets
        // it instead of leaving the old state.
        General()->CheckBox7->setChecked(true);
        QStringList lines{
            "[ControllerInformation]", "SerialNo=1234", "[ControllerSettings]", "KalSend=ON", "[Kunde]", "Name=Ärger"};
        for (int line = 1; line <= 12; ++line)
            lines << QStringLiteral("Note%1=%2").arg(line).arg(line == 2 ? QString() : QString::number(line));
        WriteBytes(FilePath("partial.ormix"), IniBytes(lines));
        AnswerFileDialogs(Dialogs, {}, FilePath("partial.ormix"));
        Form1->Button4Click();

        QCOMPARE(ShownText("Text229"), QStringLiteral("1234"));
        for (const QString &name :
             QStringList{"Text241", "Text239", "Text236", "Text243", "Text227", "Text246", "Text352"})
            QCOMPARE(ShownText(name), QStringLiteral("---"));
        QCOMPARE(ShownText("Text181"), QStringLiteral("ON"));
        QCOMPARE(ShownText("Text274"), QString());
        QCOMPARE(ShownText("Text99"), QString());
        QCOMPARE(ShownText("Edit10"), QStringLiteral("Ärger"));
        QCOMPARE(ShownText("Edit9"), QString());
        QVERIFY(!General()->CheckBox7->isChecked());
        QCOMPARE(General()->Memo1->toPlainText(), QStringLiteral("1\n\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"));

        // A second file opened in the same windows: Text246, just shown as "---", now has to take
        // the number from the file.
        WriteBytes(FilePath("number.ormix"), IniBytes({"[ControllerInformation]", "ControllerNo=17"}));
        AnswerFileDialogs(Dialogs, {}, FilePath("number.ormix"));
        Form1->Button4Click();
        QCOMPARE(ShownText("Text246"), QStringLiteral("17"));
    }

    // A note of thousands of lines, empty ones and an empty last one included, is saved and opened whole.
    void longNote()
    {
        TestWindows windows;
        QStringList lines;
        for (int line = 1; line <= 5000; ++line)
            lines << (line % 7 == 0 ? QString() : QStringLiteral("line %1 of the note").arg(line));
        const QString note = lines.join(u'\n') + u'\n';
        General()->Memo1->setPlainText(note);
        const QString path = FilePath("long.ormix");
        AnswerFileDialogs(Dialogs, path, path);
        Form1->SaveProject();
        // Emptied between saving and opening, otherwise the comparison would succeed on the text
        // still standing there.
        General()->Memo1->clear();
        Form1->Button4Click();
        QCOMPARE(General()->Memo1->toPlainText(), note);
        QCOMPARE(ShownMessages(), QStringList());
    }

    // The test starts on page 3, so a 3 means that the page was left as it was: by VIEW MINIMUM,
    // or by cancelling even in VIEW EXPERT. A chosen file that does not exist still switches to
    // the view's page, with the values at "---".
    void viewModeChoosesThePage_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("page");
        QTest::newRow("minimum") << "VIEW MINIMUM"
                                 << "p.ormix" << 3;
        QTest::newRow("normal") << "VIEW NORMAL"
                                << "p.ormix" << 1;
        QTest::newRow("expert") << "VIEW EXPERT"
                                << "p.ormix" << 2;
        QTest::newRow("expert, file gone") << "VIEW EXPERT"
                                           << "gone.ormix" << 2;
        QTest::newRow("expert, cancelled") << "VIEW EXPERT" << QString() << 3;
    }
    void viewModeChoosesThePage()
    {
        QFETCH(QString, view);
        QFETCH(QString, chosen);
        QFETCH(int, page);
        TestWindows windows;
        WriteBytes(FilePath("p.ormix"), IniBytes({"[ControllerInformation]", "SerialNo=1"}));
        Form1->ComboBox2->setCurrentText(view);
        Form1->TabControl3->setCurrentIndex(3);
        // An empty name is passed on as empty to mean cancelled; put through FilePath it would
        // become a path and count as a choice.
        AnswerFileDialogs(Dialogs, {}, chosen.isEmpty() ? QString() : FilePath(chosen));
        Form1->Button4Click();
        QCOMPARE(Form1->TabControl3->currentIndex(), page);
        QCOMPARE(ShownText("Text229"), QString(chosen == "p.ormix" ? "1" : "---"));
        QCOMPARE(Dialogs.size(), 1);
        QCOMPARE(Dialogs[0], "Select project file | Project-File (*.ormix) | ormix | " + Form1->DataDir);
    }

    // Each button goes through the same five cases, differing only in the wording of the question.
    // Without a connection, completely loaded data are enough to get past the refusal. YES leads
    // to the customer file dialog, NO straight to the load-all. "Hans" counts as a customer name,
    // while "Ida" has three characters like the placeholder "---" and still brings the question.
    void loadAllButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("connectionShown");
        QTest::addColumn<bool>("allLoaded");
        QTest::addColumn<QString>("customerName");
        QTest::addColumn<quint8>("answer");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("customerFileAsked");

        const QString refusal = "INFO: PLEASE CONNECT TO CONTROLLER FIRST.";
        const struct
        {
            const char *button;
            QString question;
        } buttons[] = {{"Button54", "QUESTION: DO YOU WANT TO LOAD CUSTOMER/OBJECT DATA FIRST?"},
                       {"Button52", "QUESTION: DO YOU WANT TO LOAD CUSTOMER/OBJECT DATA FIRST FOR THE PROJECT?"}};
        for (const auto &entry : buttons) {
            const QString &question = entry.question;
            // Adds a row named like "Button54, connected, YES" with the first column already
            // filled; the caller streams the other seven in column order. The return type is
            // written out because QTestData cannot be copied and a deduced type would drop the
            // reference. The quint8 casts below are needed since Qt Test checks each value against
            // its column's type.
            const auto row = [&entry](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", entry.button, name) << entry.button;
            };
            row("no connection, data incomplete")
                << false << false << "---" << quint8(0) << QStringList{refusal} << false << false;
            row("no connection, all loaded, NO")
                << false << true << "---" << quint8(TForm7::AnswerNo) << QStringList{question} << true << false;
            row("connected, YES") << true << false << "---" << quint8(TForm7::AnswerYes) << QStringList{question}
                                  << false << true;
            row("connected, customer named") << true << false << "Hans" << quint8(0) << QStringList() << true << false;
            row("three characters are no name")
                << true << false << "Ida" << quint8(TForm7::AnswerNo) << QStringList{question} << true << false;
        }
    }
    // SAVE PROJECT AS and CREATE PDF PROTOCOL: the refusal without a connection and complete data, the question
    // when no customer data are known, and the request of the load-all sequence with the button's own marker.
    void loadAllButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, connectionShown);
        QFETCH(bool, allLoaded);
        QFETCH(QString, customerName);
        QFETCH(quint8, answer);
        QFETCH(QStringList, shown);
        QFETCH(bool, started);
        QFETCH(bool, customerFileAsked);
        TestWindows windows;
        Form7->ScriptAnswers({answer});
        // The file dialogs are cancelled, so in the YES case the customer file is asked for but
        // none is chosen, and no load-all is expected.
        AnswerFileDialogs(Dialogs, {}, {});
        Form1->ConnectionShown = connectionShown;
        // The three marks together stand for complete data, the condition that replaces a
        // connection.
        Form1->InfoLoaded = Form1->SettingsLoaded = Form1->OwdListLoaded = allLoaded;
        General()->Edit10->setText(customerName);

        QPushButton *pressed = General()->findChild<QPushButton *>(button);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(ShownMessages(), shown);
        QCOMPARE(Form1->LoadAllState, started ? 42 : 0);
        // Only the pressed button may carry the marker, and only if the sequence was started; the
        // other stays at 0, so the two requests can be told apart.
        for (QPushButton *marker : {General()->Button52, General()->Button54})
            QCOMPARE(Tag(marker), started && marker == pressed ? 1 : 0);
        QCOMPARE(Dialogs.filter("Customer auswählen:").size(), customerFileAsked ? 1 : 0);
    }

    // The columns are the note as typed, the value for the file and the note after loading. Each
    // kind of line break becomes one "<br>", so CR LF must be taken as a single break and not as
    // two. Loading gives plain line feeds, which means that CR and CR LF do not come back in their
    // old form.
    void customerNote_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("LF") << "Line A\nLine B\nLine C"
                            << "Line A<br>Line B<br>Line C"
                            << "Line A\nLine B\nLine C";
        QTest::newRow("CR LF") << "Line A\r\nLine B"
                               << "Line A<br>Line B"
                               << "Line A\nLine B";
        QTest::newRow("CR") << "Line A\rLine B"
                            << "Line A<br>Line B"
                            << "Line A\nLine B";
        QTest::newRow("trailing break") << "Line A\n"
                                        << "Line A<br>"
                                        << "Line A\n";
        QTest::newRow("empty line") << "A\n\nC"
                                    << "A<br><br>C"
                                    << "A\n\nC";
        QTest::newRow("none") << ""
                              << ""
                              << "";
    }
    // Calls the two conversion functions directly, without windows; the second works on the
    // expected value, so each direction is checked by itself.
    void customerNote()
    {
        QFETCH(QString, note);
        QFETCH(QString, value);
        QFETCH(QString, loaded);
        QCOMPARE(CustomerNoteValue(note), value);
        QCOMPARE(CustomerNoteText(value), loaded);
    }

    // A customer file round trip in Windows-1252, a file with only the customer section, and the dialogs.
    void customerFiles()
    {
        const QString path = FilePath("kunde.cus");
        QStringList filled;
        {
            TestWindows windows;
            FillCustomer();
            // Replaces the note from FillCustomer; in a customer file the whole note is one NOTE
            // value with "<br>" for the breaks, not numbered keys as in a project.
            General()->Memo1->setPlainText(QStringLiteral("Grüße\nZeile 2"));
            AnswerFileDialogs(Dialogs, path, {});
            Form1->Button48Click();
            QCOMPARE(Dialogs.last(),
                     "Dateiname eingeben: | CUS-Datei (*.cus) | cus | " + Form1->InternDir + " | Customer_");
            // Saving a customer file does not count as having loaded one.
            QCOMPARE(Form1->CustomerDataLoaded, quint8(0));
            filled = CustomerState();
        }
        const QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.startsWith("[CUSTOMER]\r\nCOMPANY=M\xFCller & S\xF6hne GmbH\r\n"));
        QVERIFY(bytes.contains("\r\n[OBJECT]\r\n"));
        // The literal is cut after \xDF because a hex escape takes in all hex digits that follow,
        // and the "e" of "Grüße" would become part of it.
        QVERIFY(bytes.contains("\r\nNEW=1\r\nCHANGE=0\r\nEXTENSION=1\r\nNOTE=Gr\xFC\xDF"
                               "e<br>Zeile 2\r\n"));

        TestWindows fresh;
        AnswerFileDialogs(Dialogs, {}, path);
        Form1->Button47Click();
        QCOMPARE(CustomerState(), filled);
        QCOMPARE(Form1->CustomerDataLoaded, quint8(1));
        QCOMPARE(Form1->LastCustomerFile, path);
        // Nothing was opened in these windows before, so the dialog starts in InternDir; the next
        // one, below, starts in the folder of the file opened here.
        QCOMPARE(Dialogs.last(), "Customer auswählen: | Customer data (*.cus) | cus | " + Form1->InternDir);

        // The page still shows the data of the first file. Everything this short file lacks, the
        // object fields, boxes and note included, must be emptied and not kept.
        WriteBytes(FilePath("only.cus"), IniBytes({"[CUSTOMER]", "NAME=", "CITY=Bern"}));
        // Set back so that the 1 checked at the end comes from the second opening.
        Form1->CustomerDataLoaded = 0;
        AnswerFileDialogs(Dialogs, {}, FilePath("only.cus"));
        Form1->Button47Click();
        QCOMPARE(Dialogs.last(), "Customer auswählen: | Customer data (*.cus) | cus | " + Files.path() + "/");
        QCOMPARE(CustomerState(), (QStringList{"", "", "", "Bern", "", "", "unticked", "unticked", "unticked", ""}));
        QCOMPARE(Form1->CustomerDataLoaded, quint8(1));
        QCOMPARE(ShownMessages(), QStringList());
    }

    // Saved twice: one section with the newest values, other sections kept; a failed write is told.
    void installerFile()
    {
        TestWindows windows;
        // The file name is appended directly, so InternDir has to end in a separator; "missing/"
        // below keeps to this.
        const QString path = Form1->InternDir + "Installateur.inst";
        WriteBytes(path, IniBytes({"[OTHER]", "A=1"}));
        General()->Edit2->setText("Erste AG");
        Form1->Button50Click();
        General()->Edit2->setText(QStringLiteral("Zweite AG"));
        General()->Edit7->setText("info@example.org");
        Form1->Button50Click();
        // The whole file is compared, so a second [INSTALLATEUR] section or a leftover "Erste AG"
        // would show. Empty fields are written as keys without a value, and a blank line parts the
        // new section from the old one.
        QCOMPARE(FileBytes(path), IniBytes({"[OTHER]", "A=1", "", "[INSTALLATEUR]", "COMPANY=Zweite AG",
                                            "NAME=", "STREET=", "CITY=", "COUNTRY=", "EMAIL=info@example.org"}));
        QCOMPARE(ShownMessages(), QStringList());

        // Points to a folder that does not exist, so the write fails; the count of 1 below is this
        // one message.
        Form1->InternDir = FilePath("missing/");
        Form1->Button50Click();
        QCOMPARE(Form7->Shown.size(), 1);
        QCOMPARE(Form7->Shown[0].Caption, QStringLiteral("INFORMATION"));
    }

    // Saved by an editor as UTF-8 without a byte-order mark: the file stays so, its other lines byte for byte, when a
    // name outside Windows-1252 is entered.
    void installerFileInUtf8StaysUtf8()
    {
        TestWindows windows;
        const QString path = Form1->InternDir + "Installateur.inst";
        // Cut after \xB3 because the "d" that follows is itself a hex digit and would be read into
        // the escape.
        const QByteArray lodz = "Ort=\xC5\x81\xC3\xB3"
                                "d\xC5\xBA\r\n";
        WriteBytes(path, "[OTHER]\r\n" + lodz);
        // The ř has no place in Windows-1252, so this name cannot be written in that encoding; in
        // the expected bytes it is the UTF-8 pair C5 99.
        General()->Edit3->setText(QString::fromUtf8("Dvořák"));
        Form1->Button50Click();
        QCOMPARE(FileBytes(path),
                 "[OTHER]\r\n" + lodz +
                     "\r\n[INSTALLATEUR]\r\nCOMPANY=\r\nNAME=Dvo\xC5\x99\xC3\xA1k\r\nSTREET=\r\nCITY=\r\n"
                     "COUNTRY=\r\nEMAIL=\r\n");
        QCOMPARE(ShownMessages(), QStringList());
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included here, after
// the class is complete.
QTEST_MAIN(ProjectFilesTest)
#include "project_files_test.moc"
