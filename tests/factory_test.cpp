// The INTERN page, the factory sequence on Timer3 and the central serial-number file shared by the stations.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <memory>

#include "link/control_state.h"
#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "link/windows1252.h"
#include "link_fixture.h"
#include "projects/factory_entries.h"
#include "projects/factory_page.h"
#include "projects/serial_number_file.h"
#include "simulated_controller.h"
#include "test_files.h"
#include "workbench/main_window.h"
#include "workbench/tab_visibility.h"
#include "workbench/windows.h"

namespace {

// The same values serve two ways: in a shown message they are the set of buttons offered, so a
// question carries No | Yes, and in ScriptAnswers a single one is the operator's reply.
constexpr quint8 Ok = TForm7::AnswerOk;
constexpr quint8 No = TForm7::AnswerNo;
constexpr quint8 Yes = TForm7::AnswerYes;
constexpr quint8 Asked = No | Yes;

// The entry text holds more than the value that is sent. The part before the blank is the article
// number, here 12345; the hardware entry "V1.2 (2021)" is programmed as 12, without the V, the
// point and the year in brackets.
const QString Article = "12345 VC-1 BASIS";
const QString Hardware = "V1.2 (2021)";

// Keys 3 and 4 show the pairing: key 3 has no article, so the article of key 4 is the third entry of its list and
// its hardware version the fourth.
const QStringList Lists{"[Controllerliste]",
                        "1=" + Article,
                        "2=1000130 VC-2 PRO",
                        "4=20000 VC-4",
                        "[Hardwareversion]",
                        "1=" + Hardware,
                        "2=V2.0",
                        "3=V3.0",
                        "4=V4.1"};
// Article 12345 stands at 57, so 58 is the serial most tests expect next. The second article and
// the section [Andere] are bystanders: a store must leave them as they are.
const QStringList Serials{"[Seriennummern]", "12345=57", "1000130=7", "[Andere]", "Bemerkung=bleibt"};

// Looked up through Form1 on each call instead of being kept, because Start builds the windows
// anew for each test and a kept pointer would outlive them.
FactoryPage *Intern()
{
    return Form1->TabItem18;
}

// Folds caption, buttons and text into one string, so that a single comparison covers all three.
// The text is inserted last, so a percent sign with a digit in it is not taken for a further
// placeholder.
QString Shown(const QString &caption, const QString &text, quint8 buttons = Ok)
{
    return QStringLiteral("%1/%2: %3").arg(caption).arg(buttons).arg(text);
}

// Comparing the whole list checks the order as well, and that no further message was shown since
// Form7->Shown was last cleared.
QStringList ShownMessages()
{
    QStringList shown;
    for (const TForm7::ShownMessage &message : Form7->Shown)
        shown << Shown(message.Caption, message.Text, message.Buttons);
    return shown;
}

// The line break is "\n\r", in this order, here and in the other expected texts; the comparison is
// exact, so turning it round would fail the tests.
QString NoResponse(const QString &keyword)
{
    return Shown("WARNING", "CONTROLLER DOES NOT RESPOND WITH:\n\r" + keyword);
}

const QString NotIdentical = Shown("WARNING", "THE DATA READ BACK ARE NOT IDENTICAL!");

// The serial is the one the unverified SET took, not the next proposal: after a failed SET of 58
// the question names 58.
QString RepeatQuestion(int serial)
{
    return Shown("INFORMATION",
                 "Beim letzten Transfer hat der Controller nicht richtig geantwortet.\n\r"
                 "Deshalb wurde die Seriennummer NICHT erhöht und NICHT in der Zentraldatei gespeichert.\n\r"
                 "Soll mit der gleichen Seriennr. (" +
                     QString::number(serial) + ") wiederholt werden?",
                 Asked);
}

// The controller played by the test, tick by tick: each command is answered a number of Timer3 ticks after the
// tick that sent it (1: before the next tick; -1: never), by the keyword the sequence awaits.
class PlayedController
{
public:
    // Keyed by the awaited keyword, such as FACID or NEW. A keyword without an entry is answered
    // after 1 tick, so a test enters just the reply it wants late or absent.
    QMap<QString, int> Delays;
    // The reply lines to "get,sys,info". In _SERNO the digits are the serial padded to five places
    // followed by the year: 00058 and 24 give 0005824. The defaults fit a SET of article 12345,
    // serial 58, year 24. ReportsWhatSetTook and mismatchIsRepeated address the entries by
    // position, so the order must stay.
    QStringList Information{"_ARTNO|12345", "_SERNO|C-0005824", "_HW|V1.2",
                            "_MCU|3",       "_TIME|12:00:00",   "_DATE|01.01.25"};
    QList<QPair<int, QString>> Sent; // tick, command
    // Ticks whose own timer step added a message; one caused by a button click is not entered
    // here.
    QList<int> WarningTicks;
    QStringList Labels; // Label8 as each tick left it, when it changed
    // Counts on over several Run calls of the same object and is the time base of Sent, Pending
    // and WarningTicks.
    int Ticks = 0;

    void Tick()
    {
        // Replies that are due go in before the timer step. A command sent in tick 5 with delay 1
        // is due at tick 6, so the step of tick 6 already finds its answer.
        const int next = Ticks + 1;
        for (qsizetype i = 0; i < Pending.size();) {
            if (Pending[i].first <= next) {
                for (const QString &line : Pending[i].second)
                    Form1->BefehlAuswerten(line);
                // Removal moves the next entry to index i, so i advances only when an entry stays;
                // otherwise the entry after a delivered one would be skipped.
                Pending.removeAt(i);
            } else {
                ++i;
            }
        }
        // Counted after the replies are delivered and just before the step, so that a tick enters
        // WarningTicks for what the step itself showed.
        const qsizetype warnings = Form7->Shown.size();
        // Emptied so that Answer can tell a step that sent something from one that merely waited;
        // a leftover command would be recorded and answered a second time.
        Form1->LastSentCommand.clear();
        Form1->Timer3Timer();
        // Advanced before Answer runs, which records the command under this tick and reckons the
        // delay from it.
        Ticks = next;
        if (Form7->Shown.size() > warnings)
            WarningTicks << Ticks;
        Answer();
        if (Labels.isEmpty() || Labels.last() != Intern()->Label8->text())
            Labels << Intern()->Label8->text();
    }
    // The controller reports back the identity that SET took.
    void ReportsWhatSetTook()
    {
        // Call it after SET has filled the Factory fields and before the sequence asks for the
        // information. Serial 58 and year 24 become "_SERNO|C-0005824". Answer copies the lines
        // when the request is sent, so a later change affects the next request, not one already
        // waiting in Pending.
        Information[0] = "_ARTNO|" + Form1->FactoryArticleNo;
        Information[1] = "_SERNO|C-" + Form1->FactorySerialNo.rightJustified(5, u'0') + Form1->FactoryYear;
        Information[2] = "_HW|" + Form1->FactoryHardwareVersion;
    }
    // The serials of the "set,sys,facserial," commands, in order.
    QList<int> Programmed() const
    {
        // Field 3, counted from 0 between the commas, is the serial: "set,sys,facserial,58" gives
        // 58. A repeated programming appears twice, which is how the tests tell a repeat from a
        // new number.
        QList<int> serials;
        for (const auto &[tick, command] : Sent) {
            if (command.startsWith("set,sys,facserial,"))
                serials << command.section(u',', 3).toInt();
        }
        return serials;
    }
    // Runs until the sequence has stopped its timer.
    void Run()
    {
        // The bound keeps a sequence that does not end from hanging the tests. It applies to the
        // total of Ticks, so several runs of one object share the 1000; the longest single wait,
        // for NEW, takes 140 of them.
        while (Form1->Timer3->isActive() && Ticks < 1000)
            Tick();
    }
    // For a button that may send by itself, outside a tick. The command is recorded under the
    // current tick and its reply falls due from there. After a bare mouseClick such a command
    // would be lost, since the next Tick empties LastSentCommand before it looks.
    void Click(QPushButton *button)
    {
        Form1->LastSentCommand.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        Answer();
    }
    // Yields the tick of the first match, or -1 if no such command was sent; with a repeated
    // command the later ticks are not seen.
    int SentAt(const QString &prefix) const
    {
        for (const auto &[tick, command] : Sent) {
            if (command.startsWith(prefix))
                return tick;
        }
        return -1;
    }

private:
    // Turns the command just sent into a reply waiting in Pending. Both Tick and Click end up
    // here, and both empty LastSentCommand beforehand, so an empty one means that nothing was
    // sent.
    void Answer()
    {
        const QString command = Form1->LastSentCommand;
        if (command.isEmpty())
            return;
        Sent.append({Ticks, command});
        // These replies repeat the value that was set: "set,sys,facid,12345" is answered by
        // "_FACID|12345". The keyword found here also selects the delay.
        static const QList<QPair<QString, QString>> acknowledged{
            {"set,sys,facid,", "FACID"}, {"set,sys,facserial,", "FACSERIAL"}, {"set,sys,facdom,", "FACDOM"},
            {"set,sys,fachw,", "FACHW"}, {"set,sys,time,", "TIME"},           {"set,sys,date,", "DATE"}};
        QString keyword;
        QStringList lines;
        for (const auto &[prefix, key] : acknowledged) {
            if (command.startsWith(prefix)) {
                keyword = key;
                lines = QStringList{"_" + key + "|" + command.mid(prefix.size())};
            }
        }
        if (command == "set,sys,facreset,1") {
            keyword = "NEW";
            lines = QStringList{"_NEW|1"};
        } else if (command == "get,sys,info") {
            lines = Information;
        }
        // For "get,sys,info" the keyword stays empty, so it takes the default of 1 tick. A command
        // that matches nothing is queued without lines, and delivering it then has no effect.
        const int delay = Delays.value(keyword, 1);
        // A negative delay queues nothing, which leaves the sequence waiting until its own limit
        // runs out.
        if (delay >= 0)
            Pending.append({Ticks + delay, lines});
    }

    // The tick before whose step the lines are delivered, and the lines. Entries need not be
    // sorted by tick, because Tick looks through the whole list.
    QList<QPair<int, QStringList>> Pending;
};

} // namespace

// Each test works on files of its own: init writes the two lists into a new temporary folder, the
// test calls Start, with or without a link, and then drives the page through its widgets. Start is
// left to the tests because some prepare the serial-number file first. Timer3 is in effect stopped
// by a long interval, so time passes only as a test calls Timer3Timer, directly or through
// PlayedController. What was stored is read back from the file, not from the form.
class FactoryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Files;
    // Start fills either Windows or Link, not both; the other stays null, so Link may be used only
    // after Start(true).
    std::unique_ptr<TestWindows> Windows;
    std::unique_ptr<LinkFixture> Link;
    // Filled by programsAndStores alone. The tests with PlayedController have the replies come
    // from the test instead of over the link.
    std::unique_ptr<SimulatedController> Simulated;

    // Needs the folder that init creates, so it cannot be used before init or after cleanup.
    QString SerialFile() const { return Files->filePath("Seriennummern.ini"); }
    // The note on a last serial of article 12345 that cannot be used.
    QString Unreadable() const
    {
        // The article number is fixed in the text, so this fits only tests that work on article
        // 12345.
        return "In der Datei\n\r" + SerialFile() + "\n\rist die letzte Seriennummer von Artikel 12345 nicht lesbar.";
    }
    // Opens the file anew on each call and so sees what is on disk, not what the form remembers. A
    // last serial that cannot be had becomes -1, which equals none of the expected serials and
    // shows up as a failed comparison.
    int Stored(const QString &articleNo) const
    {
        return SerialNumberFile(SerialFile()).LastSerial(articleNo).value_or(-1);
    }

    // All windows, with the fake controller when linked; the INTERN page in internal mode with the lists and the
    // serial-number file of the test.
    void Start(bool linked = false)
    {
        if (linked)
            Link = std::make_unique<LinkFixture>();
        else
            Windows = std::make_unique<TestWindows>();
        // The page is made visible before it is used, since the tests click its buttons and switch
        // to its tab.
        SetTabVisible(Form1->TabControl2, Intern(), true);
        Intern()->FillLists(IniFile(Files->filePath("Hardwareversionen.ini")));
        // Points the form at the test's own copy, so that no test touches a real central file.
        // Tests that need another place change this path after Start.
        Form1->SerialNumberFilePath = SerialFile();
        // The tests run the sequence's ticks themselves.
        Form1->Timer3->setInterval(3600 * 1000);
    }
    // The operator's start: automatic numbers or not, the first article, the production year 24.
    static void Prepare(bool automatic)
    {
        // Comes before the choice of the article, because choosing is what fills in the proposal.
        // With automatic numbers article 12345 then shows 58; without them the field keeps its
        // "---" and the test types a serial.
        if (automatic)
            Intern()->CheckBox9->click();
        Intern()->ComboBox4->setCurrentIndex(0);
        Intern()->Edit19->setText("24");
    }

    // SET without a controller: the sequence takes its serial and gives up, unverified; its notes are forgotten.
    static void SetGivesUpOffline()
    {
        // Offline no FACID reply can come, and that wait ends after 10 ticks, so 30 ticks are
        // ample. The file has gone from 57 to 58 by then, since the serial is taken at SET and not
        // at the end.
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);
        for (int tick = 0; tick < 30 && Form1->Timer3->isActive(); ++tick)
            Form1->Timer3Timer();
        QVERIFY(!Form1->Timer3->isActive());
        QCOMPARE(Form1->FactoryUnverified, quint8(1));
        // Drops the connection note and the give-up warning, so that the caller's comparison holds
        // just what its own SET shows.
        Form7->Shown.clear();
    }

private slots:
    // Qt Test runs this before each data row as well, so a file that one row has damaged or
    // counted on does not reach the next.
    void init()
    {
        Files = std::make_unique<QTemporaryDir>();
        WriteIni(Files->filePath("Hardwareversionen.ini"), Lists);
        WriteIni(SerialFile(), Serials);
    }
    void cleanup()
    {
        // The link goes before the simulated controller attached to it, and the folder goes last,
        // after the windows that work with paths inside it.
        Link.reset();
        Windows.reset();
        Simulated.reset();
        Files.reset();
    }

    void firstVisitSetsYearAndDate()
    {
        Start();
        const QDate today = QDate::currentDate();
        Form1->TabControl2->setCurrentWidget(Intern());
        QCOMPARE(Intern()->Edit19->text(), today.toString("yy"));
        QCOMPARE(Intern()->Edit21->text(), today.toString("dd.MM.yy"));
        // A typed year has to survive leaving the page and coming back. If each visit filled the
        // field again, today's year would replace the 30.
        Intern()->Edit19->setText("30");
        Form1->TabControl2->setCurrentIndex(0);
        Form1->TabControl2->setCurrentWidget(Intern());
        QCOMPARE(Intern()->Edit19->text(), QString("30"));
    }

    void articleChoice_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("article");
        QTest::addColumn<QString>("file"); // "there", "missing" or "unreadable"
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("lastSerialNumber");
        QTest::addColumn<QString>("hardware");
        // The file holds 57, so 57 is shown as the last serial and 58 is proposed.
        QTest::newRow("automatic") << true << 0 << "there"
                                   << "58"
                                   << "57" << 57 << Hardware;
        // Without automatic numbers both fields stay at "---", yet LastSerialNumber still takes
        // the 57 from the file.
        QTest::newRow("manual") << false << 0 << "there"
                                << "---"
                                << "---" << 57 << Hardware;
        // Entry 2 of the box is key 4, since key 3 has no article. Its number 20000 is not in the
        // file, which counts as last serial 0 and first proposal 1. The hardware chosen with it is
        // V4.1, the entry of the same key, not the third in the list.
        QTest::newRow("article missing from the file") << true << 2 << "there"
                                                       << "1"
                                                       << "0" << 0 << "V4.1";
        // When nothing can be read, LastSerialNumber keeps the -7 that the test put there, while
        // the hardware version is still chosen.
        QTest::newRow("no serial-number file") << true << 1 << "missing"
                                               << "---"
                                               << "---" << -7 << "V2.0";
        QTest::newRow("unreadable serial-number file") << true << 0 << "unreadable"
                                                       << "---"
                                                       << "---" << -7 << Hardware;
    }
    void articleChoice()
    {
        Start();
        QFETCH(bool, automatic);
        QFETCH(int, article);
        QFETCH(QString, file);
        // Both special cases first remove the file that init wrote; for "unreadable" a folder then
        // takes its place, something that exists and yet cannot be read as a file.
        if (file != "there")
            QVERIFY(QFile::remove(SerialFile()));
        if (file == "unreadable")
            QVERIFY(QDir().mkdir(SerialFile()));
        // A value that no file can yield, so the later comparison shows whether the choice
        // assigned the number or left it alone.
        Form1->LastSerialNumber = -7;
        if (automatic)
            Intern()->CheckBox9->click();
        // Typing a serial and "+1" belong to manual numbering; with automatic numbers both are
        // locked.
        QVERIFY(Intern()->Edit18->isEnabled() != automatic);
        QVERIFY(Intern()->Button101->isEnabled() != automatic);
        Intern()->ComboBox4->setCurrentIndex(article);
        QTEST(Intern()->Edit18->text(), "proposed");
        QTEST(Intern()->Edit31->text(), "last");
        QTEST(Form1->LastSerialNumber, "lastSerialNumber");
        QTEST(Intern()->ComboBox5->currentText(), "hardware");
        // Only a file that is there and cannot be read is worth a note.
        QCOMPARE(Form7->Shown.size(), file == "unreadable" ? 1 : 0);
    }

    // A central file that could be read more than one way proposes nothing and stops SET before anything is sent,
    // the file left as it was; a file that reads one way, with the UTF-8 mark of an editor or empty, goes on.
    void centralFileReadOneWay_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after"); // empty: as before, and SET refused
        const QByteArray mark = "\xEF\xBB\xBF";
        const QByteArray plain = "[Seriennummern]\r\n12345=57\r\n1000130=7\r\n";
        // Leaving out the last argument gives an empty "after", the mark of a file that SET has to
        // refuse.
        const auto row = [](const char *name, const QByteArray &before, const QByteArray &after = {}) {
            QTest::newRow(name) << before << after;
        };
        row("today's plain file", plain, "[Seriennummern]\r\n12345=58\r\n1000130=7\r\n");
        // The mark must neither hide the section name behind it nor get lost when the file is
        // written.
        row("UTF-8 mark before the section", mark + plain, mark + "[Seriennummern]\r\n12345=58\r\n1000130=7\r\n");
        // A doubled key of another article does not make 12345 ambiguous. SET goes on, and both
        // lines of 1000130 remain as they were.
        row("another article's key twice", plain + "1000130=8\r\n",
            "[Seriennummern]\r\n12345=58\r\n1000130=7\r\n1000130=8\r\n");
        // A file without content counts as one in which no serial has been given, so the section
        // is created and the count starts at 1.
        row("empty file", "", "[Seriennummern]\r\n12345=1\r\n");
        // With no section yet, the new one is appended after a blank line, and the comment above
        // it is kept.
        row("only blank lines and comments", "\r\n; Zentraldatei\r\n",
            "\r\n; Zentraldatei\r\n\r\n[Seriennummern]\r\n12345=1\r\n");
        row("the section twice", plain + "[Seriennummern]\r\n12345=3\r\n");
        // Refused although 12345 occurs once: the second heading differs only in its capitals and
        // counts as the same section, so the section itself is ambiguous.
        row("the section twice, the key in the first only", plain + "[seriennummern]\r\n1000130=9\r\n");
        // Blanks around the equals sign do not make it another key, so 57 and 12 compete for the
        // same article.
        row("the key twice", "[Seriennummern]\r\n12345=57\r\n12345 = 12\r\n");
        // Unlike the empty file, this one has content but no section to read it by. Starting at 1
        // here would give out numbers that were used long ago.
        row("keys but no section", "12345=57\r\n");
        row("only another section", "[Andere]\r\nBemerkung=bleibt\r\n");
    }
    void centralFileReadOneWay()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        WriteBytes(SerialFile(), before);
        Start(true);
        QVERIFY(Link->ConnectTcp());
        Prepare(true);
        const bool readable = !after.isEmpty();
        // A readable file that has 12345=57 leads to 58; the empty one and the one of blank lines
        // and comments lead to 1. A refused file has no serial, and the 0 is not used as one.
        const int serial = readable ? (before.contains("12345=57") ? 58 : 1) : 0;
        QCOMPARE(Intern()->Edit18->text(), readable ? QString::number(serial) : QString("---"));
        const QString unreadable = Shown("INFORMATION", Unreadable());
        if (!readable) {
            QCOMPARE(ShownMessages(), QStringList{unreadable});
            // The file may turn so after the proposal, as when a copy is joined in by hand: SET reads it afresh.
            WriteIni(SerialFile(), Serials);
            // Called directly because choosing the entry that is already current raises no change
            // signal. The file is good for this moment, so 58 is proposed.
            Form1->ComboBox4Change();
            QCOMPARE(Intern()->Edit18->text(), QString("58"));
            WriteBytes(SerialFile(), before);
            // Forgets the note of the first choice; the one note expected below must then come
            // from SET itself.
            Form7->Shown.clear();
        }

        PlayedController controller;
        controller.Click(Intern()->Button100);
        // Has to follow the click, which fills the Factory fields it copies, and precede Run, in
        // which the information is asked for.
        controller.ReportsWhatSetTook();
        controller.Run();
        if (!readable) {
            QCOMPARE(ShownMessages(), QStringList{unreadable});
            // The extra parentheses keep the comma inside QPair<int, QString> from splitting the
            // macro's arguments.
            QCOMPARE(controller.Sent, (QList<QPair<int, QString>>{}));
            QVERIFY(Intern()->Button100->isEnabled());
            QCOMPARE(FileBytes(SerialFile()), before);
            return;
        }
        QCOMPARE(ShownMessages(), QStringList());
        QCOMPARE(controller.Programmed(), QList<int>{serial});
        // Compared byte by byte, so line ends, the mark, comments and the other article's line are
        // covered as well as the new number.
        QCOMPARE(FileBytes(SerialFile()), after);
    }

    // A stored number outside the serial range is no last serial: nothing is proposed from it and nothing stored
    // over it, and the operator is told. The highest serial leaves nothing to propose.
    void storedSerialOutsideRange_data()
    {
        using Outcome = SerialNumberFile::Outcome;
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("last");
        QTest::addColumn<Outcome>("reserved"); // what a SET's reservation makes of it
        const auto row = [](const char *name, const QString &value, const QString &proposed, const QString &last,
                            Outcome reserved) { QTest::newRow(name) << value << proposed << last << reserved; };
        // A stored number must lie between 0 and 99999 to count. Reading this one as a number and
        // adding 1 would leave the range of int.
        row("integer limit", "2147483647", "---", "---", Outcome::Unreadable);
        row("six digits", "100000", "---", "---", Outcome::Unreadable);
        row("beyond 64 bits", "99999999999999999999", "---", "---", Outcome::Unreadable);
        row("negative", "-1", "---", "---", Outcome::Unreadable);
        // Not read as 57 up to the letter: a value that is a number only in part is refused as a
        // whole.
        row("not a number", "57x", "---", "---", Outcome::Unreadable);
        row("empty", "", "---", "---", Outcome::Unreadable);
        // 99999 is a proper last serial and is shown as such, but 100000 would have six digits.
        // The reservation therefore reports Exhausted, not Unreadable, and the operator sees no
        // note on choosing the article.
        row("highest serial", "99999", "---", "99999", Outcome::Exhausted);
        row("leading zeros", "00057", "58", "57", Outcome::Stored);
        // 0 is allowed as a stored value, meaning that no serial was given so far, although 0
        // itself cannot be programmed.
        row("none given yet", "0", "1", "0", Outcome::Stored);
    }
    void storedSerialOutsideRange()
    {
        using Outcome = SerialNumberFile::Outcome;
        Start();
        QFETCH(QString, value);
        QFETCH(Outcome, reserved);
        WriteIni(SerialFile(), {"[Seriennummern]", "12345=" + value, "1000130=7"});
        Prepare(true);
        QTEST(Intern()->Edit18->text(), "proposed");
        QTEST(Intern()->Edit31->text(), "last");
        const QString unreadable = Shown("INFORMATION", Unreadable());
        QCOMPARE(ShownMessages(), reserved == Outcome::Unreadable ? QStringList{unreadable} : QStringList());

        // The stations' decisions meet the same rule under the lock: no "smaller than the old one" and nothing
        // written over the value.
        const QByteArray before = FileBytes(SerialFile());
        const SerialNumberFile file(SerialFile());
        // The 0 stands for a station that has taken no serial of this article yet, so the value in
        // the file alone decides.
        const SerialNumberFile::Result reservation = file.Reserve("12345", 0);
        QCOMPARE(reservation.Kind, reserved);
        if (reserved == Outcome::Stored) {
            // Reservation and proposal follow the same count: for a stored 00057 both arrive at
            // 58, for a stored 0 both at 1.
            QCOMPARE(reservation.Serial, Intern()->Edit18->text().toInt());
            return;
        }
        // Holds for Exhausted too: a reservation that yields no serial writes nothing.
        QCOMPARE(FileBytes(SerialFile()), before);
        if (reserved == Outcome::Unreadable) {
            // The other two ways of writing keep to the rule as well. Serial 1 into a damaged
            // entry would otherwise pass for a fresh start and give out old numbers again.
            QCOMPARE(file.Store("12345", 1, true).Kind, Outcome::Unreadable);
            QCOMPARE(file.Record("12345", 58).Kind, Outcome::Unreadable);
            QCOMPARE(FileBytes(SerialFile()), before);
        }
    }

    // "+1" counts text without a number as 0 and never leaves the serial range.
    void plusOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        const auto row = [](const char *name, const QString &typed, const QString &after, bool refused) {
            QTest::newRow(name) << typed << after << refused;
        };
        row("a serial", "41", "42", false);
        // The text is counted as a number, so the padding is gone afterwards: 00058 becomes 59,
        // not 00059.
        row("leading zeros", "00058", "59", false);
        // This is what the field shows without a proposal; it counts as 0, so the first press
        // gives 1.
        row("no number", "---", "1", false);
        row("up to the highest", "99998", "99999", false);
        // The limit holds for the result: 99998 may still become 99999, but 99999 stays as it is
        // and brings the note.
        row("past the highest", "99999", "99999", true);
        row("six digits", "123456", "123456", true);
        row("integer limit", "2147483647", "2147483647", true);
        row("beyond 64 bits", "99999999999999999999", "99999999999999999999", true);
        // A negative number is refused, not counted up to -4; it is a number, unlike "---", and so
        // is not treated as 0 either.
        row("negative", "-5", "-5", true);
    }
    void plusOne()
    {
        Start();
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        Intern()->Edit18->setText(typed);
        // The button reacts because Start leaves numbering manual; with automatic numbers it is
        // disabled and the click would do nothing.
        QTest::mouseClick(Intern()->Button101, Qt::LeftButton);
        QTEST(Intern()->Edit18->text(), "after");
        QCOMPARE(ShownMessages(), refused ? QStringList{Shown("INFORMATION", "WRONG SERIAL NO!")} : QStringList());
    }

    void setChecks_data()
    {
        QTest::addColumn<QString>("article"); // empty: nothing chosen
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("hardware"); // empty: nothing chosen
        QTest::addColumn<QString>("message");  // empty: the values are taken
        QTest::addColumn<QStringList>("values");
        const QString article = "WRONG ARTICLE NO!";
        const QString serial = "WRONG SERIAL NO!";
        const QString year = "THE PRODUCTION DATE MUST BE BETWEEN 10 and 40!";
        const QString hardware = "WRONG HARDWAREVERSION!";
        const auto row = [](const char *name, const QString &a, const QString &s, const QString &y, const QString &h,
                            const QString &message, const QStringList &values = {}) {
            QTest::newRow(name) << a << s << y << h << message << values;
        };
        // From "12345 VC-1 BASIS" comes 12345 and from "V1.2 (2021)" comes 12; serial and year
        // pass through as typed.
        row("taken", Article, "58", "24", Hardware, "", {"12345", "58", "24", "12"});
        // Both ends of a range are tried together: 99999 is the highest serial and 10 the lowest
        // year still taken, with 40 following in the next row.
        row("five digits, years 10 and 40", Article, "99999", "10", "V2.0", "", {"12345", "99999", "10", "20"});
        // The serial stays the text that was typed, 00058, and is not brought to 58.
        row("leading zeros", Article, "00058", "40", Hardware, "", {"12345", "00058", "40", "12"});
        // The blank that ends the number is required, so a bare number does not count as a list
        // entry.
        row("article without a blank", "12345", "58", "24", Hardware, article);
        row("article not a number", "VC-1 BASIS", "58", "24", Hardware, article);
        row("article 0", "0 NONE", "58", "24", Hardware, article);
        row("no article chosen", "", "58", "24", Hardware, article);
        row("serial of six digits", Article, "123456", "24", Hardware, serial);
        row("serial at the integer limit", Article, "2147483647", "24", Hardware, serial);
        row("negative serial", Article, "-5", "24", Hardware, serial);
        // The $ form of a hexadecimal number is refused: a serial consists of decimal digits.
        row("hexadecimal serial", Article, "$1A", "24", Hardware, serial);
        row("serial 0", Article, "00000", "24", Hardware, serial);
        row("no serial proposed", Article, "---", "24", Hardware, serial);
        row("year 09", Article, "58", "09", Hardware, year);
        row("year 41", Article, "58", "41", Hardware, year);
        row("year not a number", Article, "58", "2x", Hardware, year);
        // Once the V and the point are gone no number is left, so there is nothing to program.
        row("hardware of only V, point and letter", Article, "58", "24", "V.a", hardware);
        row("no hardware chosen", Article, "58", "24", "", hardware);
        // Every field is wrong here and only the article is named: the checks stop at the first
        // refusal, so the operator gets one note at a time.
        row("earlier checks win", "12345", "-5", "09", "", article);
    }
    void setChecks()
    {
        QFETCH(QString, article);
        QFETCH(QString, serial);
        QFETCH(QString, year);
        QFETCH(QString, hardware);
        QFETCH(QString, message);
        QFETCH(QStringList, values);
        const std::variant<FactoryValues, QString> taken = TakeFactoryValues({article, serial, year, hardware});
        // The result is either the four values or the text of the refusal. A refusal in a row that
        // expects values fails here too, because its message is empty.
        if (const QString *refused = std::get_if<QString>(&taken)) {
            QCOMPARE(*refused, message);
            return;
        }
        // The opposite case: the values were taken although the row names a message.
        QVERIFY2(message.isEmpty(), "the values were taken");
        const FactoryValues &value = std::get<FactoryValues>(taken);
        QCOMPARE((QStringList{value.ArticleNo, value.SerialNo, value.Year, value.HardwareVersion}), values);
    }

    // A refusing check stops SET before anything starts; passing checks start the sequence.
    void setButton_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << "123456"
                                 << "WRONG SERIAL NO!";
        QTest::newRow("taken") << "58"
                               << "";
    }
    void setButton()
    {
        Start();
        QFETCH(QString, serial);
        QFETCH(QString, message);
        // Manual numbering leaves the serial field open, so that the row's own text reaches the
        // checks.
        Prepare(false);
        Intern()->Edit18->setText(serial);
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);
        if (!message.isEmpty()) {
            QCOMPARE(ShownMessages(), QStringList{Shown("INFORMATION", message)});
            QVERIFY(!Form1->Timer3->isActive());
            QVERIFY(Intern()->Button100->isEnabled());
            // A refusal must leave no trace. Were the flag set, the next SET would ask about
            // repeating a serial that was not programmed; the "---" in Edit23 shows that the old
            // readings were not cleared either.
            QCOMPARE(Form1->FactoryUnverified, quint8(0));
            QCOMPARE(Intern()->Edit23->text(), QString("---"));
            return;
        }
        QVERIFY(Form7->Shown.isEmpty());
        QCOMPARE((QStringList{Form1->FactoryArticleNo, Form1->FactorySerialNo, Form1->FactoryYear,
                              Form1->FactoryHardwareVersion}),
                 (QStringList{"12345", "58", "24", "12"}));
        // The tag tells the kinds of run apart: SET starts at 1, GET at 100 as in
        // mismatchIsRepeated, and 0 means that no run has begun.
        QCOMPARE(Tag(Form1->Timer3), 1);
        QVERIFY(Form1->Timer3->isActive());
        QCOMPARE(Tag(Intern()->Button100), 1);
        // Set at the very start and taken back after a read-back that fits, so a programming
        // broken off at any step still leads to the question at the next SET.
        QCOMPARE(Form1->FactoryUnverified, quint8(1));
        QVERIFY(!Intern()->Button100->isEnabled() && !Intern()->Button99->isEnabled());
        // "-" marks a value as not read yet. Readings of the previous controller would otherwise
        // stand there while the new one is programmed.
        for (QLineEdit *field : {Intern()->Edit23, Intern()->Edit24, Intern()->Edit25, Intern()->Edit26,
                                 Intern()->Edit27, Intern()->Edit28})
            QCOMPARE(field->text(), QString("-"));
    }

    void readBackCompare_data()
    {
        QTest::addColumn<QStringList>("read"); // article, serial, year, hardware
        QTest::addColumn<bool>("equal");
        // Serial and hardware are compared by value, not by spelling: 00058 equals 58, and V1.2
        // equals 12.
        QTest::newRow("as reported") << QStringList{"12345", "00058", "24", "V1.2"} << true;
        QTest::newRow("hardware as a number") << QStringList{"12345", "58", "24", "12"} << true;
        // 1234 is the beginning of 12345, so a search for the text within the entry would wrongly
        // find it.
        QTest::newRow("article only part of the entry") << QStringList{"1234", "58", "24", "12"} << false;
        QTest::newRow("serial differs") << QStringList{"12345", "00059", "24", "12"} << false;
        QTest::newRow("year differs") << QStringList{"12345", "58", "25", "12"} << false;
        // The 1 occurs in "V1.2 (2021)" but is not the version, which is 12; the next row does the
        // same with the year in brackets.
        QTest::newRow("hardware found in the entry, yet another") << QStringList{"12345", "58", "24", "1"} << false;
        QTest::newRow("hardware is the entry's year") << QStringList{"12345", "58", "24", "2021"} << false;
        // "-" is what SET writes into the fields before reading, so a value that did not arrive
        // cannot pass as equal.
        QTest::newRow("serial not read") << QStringList{"12345", "-", "24", "12"} << false;
        QTest::newRow("article empty") << QStringList{"", "58", "24", "12"} << false;
        QTest::newRow("serial no number") << QStringList{"12345", "0005x", "24", "12"} << false;
    }
    void readBackCompare()
    {
        QFETCH(QStringList, read);
        // The first group holds the page's entries with their full texts, the second the values
        // read from the controller, both in the order article, serial, year, hardware.
        QTEST(ReadBackEqual({Article, "58", "24", Hardware}, {read[0], read[1], read[2], read[3]}), "equal");
    }

    // The whole sequence against the fake controller over TCP: what it sends, what the page shows, what is stored.
    void programsAndStores()
    {
        Start(true);
        Simulated = std::make_unique<SimulatedController>();
        // The simulated restart takes 300 ms, well inside the 8 seconds that the loop below allows
        // for the whole sequence.
        Simulated->Factory.RestartMs = 300;
        Simulated->Attach(Link->Controller);
        QVERIFY(Link->ConnectTcp());
        Intern()->CheckBox9->click();
        Intern()->ComboBox4->setCurrentIndex(0);
        // The first visit to the page fills in the current year; that is why the expected facdom
        // command carries this year and no fixed one.
        Form1->TabControl2->setCurrentWidget(Intern());
        const QString year = QDate::currentDate().toString("yy");

        QList<int> progress;
        // valueChanged reports changes only, so a value that is set again does not appear twice in
        // the list.
        const QMetaObject::Connection recording = connect(Intern()->ProgressBar4, &QProgressBar::valueChanged, this,
                                                          [&progress](int value) { progress << value; });
        QStringList seriesTexts;
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);
        QElapsedTimer elapsed;
        elapsed.start();
        // The loop stands in for Timer3: one step, then 10 ms in which the event loop carries the
        // TCP traffic, then the link's own tick. The time limit ends the loop if the sequence
        // hangs, and the check after it reports that.
        while (Form1->Timer3->isActive() && !elapsed.hasExpired(8000)) {
            Form1->Timer3Timer();
            // Looked at after each step, since the text need not stay until the end of the
            // sequence; repeated texts are entered once.
            if (!Intern()->Text316->text().isEmpty() && !seriesTexts.contains(Intern()->Text316->text()))
                seriesTexts << Intern()->Text316->text();
            QTest::qWait(10);
            Link->Tick();
        }
        // The connected function writes to the local list, while the progress bar lives on until
        // cleanup, so the connection must end before the list does.
        disconnect(recording);
        QVERIFY(!Form1->Timer3->isActive());

        QStringList sent;
        // Time and date depend on the moment of the test, so their values are replaced:
        // "set,sys,time,12:00:00" becomes "set,sys,time,*". Other commands stay as sent.
        for (const FakeController::Command &command : Link->Controller.Log)
            sent << QString(command.Text).replace(QRegularExpression("^(set,sys,(time|date),).+$"), "\\1*");
        // The information is read twice, before and after the factory reset, so the last word
        // comes from the controller once it has restarted.
        QCOMPARE(sent, (QStringList{"set,sys,facid,12345", "set,sys,facserial,58", "set,sys,facdom," + year,
                                    "set,sys,fachw,12", "set,sys,time,*", "set,sys,date,*", "get,sys,info",
                                    "set,sys,facreset,1", "get,sys,info"}));
        // The step from 6 to 8 is expected; the bar does not stop at 7.
        QCOMPARE(progress, (QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
        QCOMPARE(seriesTexts, QStringList{"MCU-Serie=3"});
        QCOMPARE(ShownMessages(), QStringList());
        QCOMPARE(Intern()->Edit23->text(), QString("12345"));
        QCOMPARE(Intern()->Edit26->text(), QString("12"));
        QVERIFY(!Intern()->Edit27->text().isEmpty() && Intern()->Edit27->text() != "-");
        QCOMPARE(Intern()->Edit28->text(), QDate::currentDate().toString("dd.MM.yy"));
        QCOMPARE(Form1->FactoryUnverified, quint8(0));
        QCOMPARE(Stored("12345"), 58);
        // File, remembered number and shown last serial all stand at 58, and the field already
        // offers 59 for the next controller.
        QCOMPARE(Form1->LastSerialNumber, 58);
        QCOMPARE(Intern()->Edit31->text(), QString("58"));
        QCOMPARE(Intern()->Edit18->text(), QString("59"));
        QVERIFY(Intern()->Button100->isEnabled() && Intern()->Button99->isEnabled());
        QVERIFY(Intern()->Label8->text().isEmpty());
    }

    void giveUps_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("command"); // of the awaited reply
        QTest::addColumn<bool>("givesUp");
        // The limit from both sides. If the command goes out in tick t, a reply before the step of
        // t+10 is in time; one before the step of t+11 is too late, because that step gives up.
        QTest::newRow("FACID in the 10th tick") << "FACID" << 10 << "set,sys,facid," << false;
        QTest::newRow("FACID in the 11th tick") << "FACID" << 11 << "set,sys,facid," << true;
        QTest::newRow("no FACSERIAL") << "FACSERIAL" << -1 << "set,sys,facserial," << true;
        QTest::newRow("no FACDOM") << "FACDOM" << -1 << "set,sys,facdom," << true;
        QTest::newRow("no FACHW") << "FACHW" << -1 << "set,sys,fachw," << true;
        QTest::newRow("no TIME") << "TIME" << -1 << "set,sys,time," << true;
        QTest::newRow("no DATE") << "DATE" << -1 << "set,sys,date," << true;
        // The restart after the reset gets a longer wait, 140 ticks instead of 10, and a reply at
        // the limit itself still counts.
        QTest::newRow("NEW in the 140th tick") << "NEW" << 140 << "set,sys,facreset," << false;
        QTest::newRow("no NEW") << "NEW" << -1 << "set,sys,facreset," << true;
    }
    // A silent fake controller keeps the link up; the test plays the controller's replies tick by tick.
    void giveUps()
    {
        Start(true);
        QFETCH(QString, keyword);
        QFETCH(int, delay);
        QFETCH(QString, command);
        QFETCH(bool, givesUp);
        QVERIFY(Link->ConnectTcp());
        Prepare(true);
        PlayedController controller;
        // Only the keyword under test is delayed; the other replies come after 1 tick, so the
        // sequence is sure to reach the awaited step.
        controller.Delays.insert(keyword, delay);
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);
        controller.Run();
        QVERIFY(!Form1->Timer3->isActive());
        QVERIFY(Intern()->Button100->isEnabled() && Intern()->Button99->isEnabled());
        // The bar ends at 16 whether the sequence succeeded or gave up.
        QCOMPARE(Intern()->ProgressBar4->value(), 16);

        if (!givesUp) {
            QCOMPARE(ShownMessages(), QStringList());
            QCOMPARE(Stored("12345"), 58);
            return;
        }
        QCOMPARE(ShownMessages(), QStringList{NoResponse(keyword)});
        const int limit = keyword == "NEW" ? 140 : 10;
        // The warning comes in the tick after the last permitted one. With a limit of 10, a
        // command sent in tick 3 is given up in tick 14.
        QCOMPARE(controller.WarningTicks, QList<int>{controller.SentAt(command) + limit + 1});
        // The sequence needs one more tick after the warning to end and stop its timer.
        QCOMPARE(controller.Ticks, controller.WarningTicks[0] + 1);
        // No other command may follow the unanswered one; a later step would work on a controller
        // in an unknown state.
        QVERIFY(controller.Sent.last().second.startsWith(command));
        // Taken at SET: a gap if it is never repeated, never a number given twice.
        QCOMPARE(Stored("12345"), 58);
        QCOMPARE(Form1->FactoryUnverified, quint8(1));
        // The proposal stays at the serial that was taken, not at 59, because the next SET may
        // repeat it.
        QCOMPARE(Intern()->Edit18->text(), QString("58"));
        if (keyword == "NEW") {
            QStringList counted;
            // The label counts 0 to 28 during the 140 ticks, which is one count for 5 ticks.
            // Labels holds changes only, so the 29 texts must follow one another directly.
            for (int second = 0; second <= 28; ++second)
                counted << QStringLiteral("set facreset (wait ... %1)").arg(second);
            QCOMPARE(controller.Labels.mid(controller.Labels.indexOf(counted[0]), counted.size()), counted);
        }
    }

    // Offline every command meets the send routine's note; the first waiting step gives up, once.
    void offlineGivesUpOnce()
    {
        Start();
        Prepare(true);
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);
        // Runs all 30 ticks without looking at the timer: steps after the sequence has stopped
        // must add no further message.
        for (int tick = 0; tick < 30; ++tick)
            Form1->Timer3Timer();
        QCOMPARE(ShownMessages(),
                 (QStringList{Shown("INFORMATION", "PLEASE CONNECT TO CONTROLLER."), NoResponse("FACID")}));
        QVERIFY(!Form1->Timer3->isActive());
        QCOMPARE(Stored("12345"), 58);
    }

    // Unequal read-back data record nothing more than SET took; a GET alone does not verify the controller, the
    // repeated SET does, with the serial taken for it.
    void mismatchIsRepeated()
    {
        Start(true);
        QVERIFY(Link->ConnectTcp());
        Prepare(true);
        PlayedController controller;
        // 0005924 is serial 59 with year 24, while 58 was programmed.
        controller.Information[1] = "_SERNO|C-0005924";
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);
        controller.Run();
        QCOMPARE(ShownMessages(), QStringList{NotIdentical});
        QCOMPARE(Stored("12345"), 58);
        QCOMPARE(Form1->FactoryUnverified, quint8(1));

        controller.Information[1] = "_SERNO|C-0005824";
        controller.Click(Intern()->Button99);
        // GET runs through the same timer, so controller.Run drives it as well.
        QCOMPARE(Tag(Form1->Timer3), 100);
        controller.Run();
        QCOMPARE(ShownMessages(), QStringList{NotIdentical});
        // The data now agree, which is why no second warning came, and still the flag stays:
        // reading alone sends no serial and does not complete the programming.
        QCOMPARE(Form1->FactoryUnverified, quint8(1));
        QCOMPARE(Stored("12345"), 58);

        // The answer must be ready before the click, since the question is asked while the click
        // is handled.
        Form7->ScriptAnswers({Yes});
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);
        QCOMPARE(Form1->RepeatSerialRequested, quint8(1));
        controller.Run();
        QCOMPARE(ShownMessages(), (QStringList{NotIdentical, RepeatQuestion(58)}));
        // The same serial went out twice, and the file still holds 58: the repeat neither took a
        // new number nor complained about one used already.
        QCOMPARE(controller.Programmed(), (QList<int>{58, 58}));
        QCOMPARE(Stored("12345"), 58);
        QCOMPARE(Form1->FactoryUnverified, quint8(0));
        // The wish to repeat holds for one SET. Left standing, it would program 58 into the next
        // controller too.
        QCOMPARE(Form1->RepeatSerialRequested, quint8(0));
        QCOMPARE(Intern()->Edit18->text(), QString("59"));
    }

    void repeatQuestion_data()
    {
        QTest::addColumn<quint8>("answer");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<quint8>("repeat");
        // YES keeps 58 for the same controller. NO leaves 58 as a gap and takes 59, which is then
        // stored as well.
        QTest::newRow("repeat") << Yes << "58" << quint8(1);
        QTest::newRow("next number") << No << "59" << quint8(0);
    }
    void repeatQuestion()
    {
        Start();
        QFETCH(quint8, answer);
        QFETCH(QString, serial);
        Prepare(true);
        // Offline the first SET takes 58 and gives up unverified.
        SetGivesUpOffline();

        // Scripted after the failed SET, so that the answer is meant for the repeat question of
        // the SET that follows.
        Form7->ScriptAnswers({answer});
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);
        QCOMPARE(ShownMessages(), QStringList{RepeatQuestion(58)});
        QTEST(Intern()->Edit18->text(), "serial");
        QTEST(Form1->RepeatSerialRequested, "repeat");
        QTEST(Form1->FactorySerialNo, "serial");
        QCOMPARE(Stored("12345"), serial.toInt());
        // Choosing the article again proposes the number after the stored one, never the stored one.
        Intern()->ComboBox4->setCurrentIndex(1);
        // The detour over another entry is needed, as choosing the current entry again would raise
        // no signal. After YES the file holds 58 and 59 is proposed; after NO it holds 59 and 60
        // is proposed.
        Intern()->ComboBox4->setCurrentIndex(0);
        QCOMPARE(Intern()->Edit18->text(), QString::number(serial.toInt() + 1));
    }

    void storeRules_data()
    {
        QTest::addColumn<int>("article");
        QTest::addColumn<QString>("meanwhile"); // what another station stored after the choice; empty: nothing
        QTest::addColumn<int>("serial");
        QTest::addColumn<quint8>("answer");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("last"); // LastSerialNumber and Edit31 after, Edit18 one more
        // Expected when the new serial skips numbers: 57 is stored, 58 would follow silently, 60
        // needs the operator's YES.
        const auto above = [](int last, int serial) {
            return Shown("INFORMATION",
                         QStringLiteral("Neue Seriennummer ist größer als die alte Seriennummer +1.\n\r"
                                        "Soll die Seriennummer in der Zentraldatei gespeichert werden?\n\r"
                                        "Alte Seriennr.: %1 - Neue Seriennr.: %2")
                             .arg(last)
                             .arg(serial),
                         Asked);
        };
        // A plain note without a choice: the number is in the file already, so there is nothing to
        // decide about storing it.
        const auto same = [](int last) {
            return Shown("INFORMATION", "Die gleiche Seriennummer wurde schon benutzt.\n\r"
                                        "Dies ist nur richtig, wenn es der gleiche Controller ist.\n\rSeriennr.: " +
                                            QString::number(last));
        };
        QTest::newRow("58 follows 57") << 0 << "" << 58 << Ok << 58 << QStringList() << 58;
        QTest::newRow("57 again") << 0 << "" << 57 << Ok << 57 << QStringList{same(57)} << 57;
        QTest::newRow("60 stored on YES") << 0 << "" << 60 << Yes << 60 << QStringList{above(57, 60)} << 60;
        // After NO the whole page stays at the old count: last serial 57, proposal 58.
        QTest::newRow("60 not stored on NO") << 0 << "" << 60 << No << 57 << QStringList{above(57, 60)} << 57;
        QTest::newRow("50 below") << 0 << "" << 50 << Ok << 57
                                  << QStringList{Shown("INFORMATION",
                                                       "Neue Seriennummer ist kleiner als die alte Seriennummer.\n\r"
                                                       "Seriennummer nicht gespeichert\n\r"
                                                       "Alte Seriennr.: 57 - Neue Seriennr.: 50")}
                                  << 57;
        QTest::newRow("first serial of an article") << 2 << "" << 1 << Ok << 1 << QStringList() << 1;
        // After the note the proposal moves on, past the number the other station took.
        QTest::newRow("58 taken by another station") << 0 << "58" << 58 << Ok << 58 << QStringList{same(58)} << 58;
        // Judged by the file as it is now, not by the 57 remembered from the choice: 59 directly
        // follows the other station's 58. Against 57 it would have raised the question about
        // skipped numbers.
        QTest::newRow("59 after another station's 58") << 0 << "58" << 59 << Ok << 59 << QStringList() << 59;
    }
    void storeRules()
    {
        Start();
        QFETCH(int, article);
        QFETCH(QString, meanwhile);
        QFETCH(int, serial);
        QFETCH(quint8, answer);
        QFETCH(int, last);
        Intern()->CheckBox9->click();
        Intern()->ComboBox4->setCurrentIndex(article);
        const QString articleNo = ArticleNoOfEntry(Intern()->ComboBox4->currentText());
        if (!meanwhile.isEmpty()) {
            // Written past the form, after the article was chosen, so the page still remembers the
            // old number when the store begins.
            IniFile other(SerialFile());
            other.WriteString("Seriennummern", articleNo, meanwhile);
            QVERIFY(other.UpdateFile());
        }
        Form7->ScriptAnswers({answer});
        // Called directly, without a sequence, to try the storing rules on their own.
        Form1->SeriennummerSpeichern(serial);

        QTEST(ShownMessages(), "messages");
        QTEST(Stored(articleNo), "stored");
        QCOMPARE(Form1->LastSerialNumber, last);
        QCOMPARE(Intern()->Edit31->text(), QString::number(last));
        QCOMPARE(Intern()->Edit18->text(), QString::number(last + 1));
        // Every other key and section stays.
        const IniFile file(SerialFile());
        QCOMPARE(file.ReadString("Seriennummern", "1000130", "?"), QString("7"));
        QCOMPARE(file.ReadString("Andere", "Bemerkung", "?"), QString("bleibt"));
        // The lock must be released after each outcome, refusals included, or the other stations
        // could no longer store.
        QVERIFY(!QFile::exists(SerialFile() + ".lock"));
    }

    void storeFailures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("folder missing") << "folder missing";
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("unreadable file") << "unreadable";
    }
    void storeFailures()
    {
        Start();
        QFETCH(QString, failure);
        Intern()->CheckBox9->click();
        Intern()->ComboBox4->setCurrentIndex(0);
        // Taken before the failure is set up; all three failures must leave the original file as
        // it was.
        const QByteArray before = FileBytesOrMissing(SerialFile());
        QString expected =
            "In die Datei\n\r" + SerialFile() + "\n\rkonnte nicht geschrieben werden. Seriennummer nicht gespeichert";
        if (failure == "folder missing") {
            const QString folder = Files->filePath("missing");
            // The folder is not created, and the store must not create it either, which the last
            // line of the test checks.
            Form1->SerialNumberFilePath = folder + "/Seriennummern.ini";
            expected = "Verzeichnis\n\r" + folder + "\n\rexistiert nicht. Seriennummer nicht gespeichert";
        } else if (failure == "read-only") {
            QVERIFY(QFile::setPermissions(SerialFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else {
            // A folder in the file's place cannot be read as a file, not even by the administrator.
            const QString other = Files->filePath("Unlesbar.ini");
            QVERIFY(QDir().mkdir(other));
            Form1->SerialNumberFilePath = other;
            expected =
                "In die Datei\n\r" + other + "\n\rkonnte nicht geschrieben werden. Seriennummer nicht gespeichert";
        }
        Form1->SeriennummerSpeichern(58);
        QCOMPARE(ShownMessages(), QStringList{Shown("INFORMATION", expected)});
        QCOMPARE(FileBytesOrMissing(SerialFile()), before);
        // A failed store must not count on: the form stays at 57 and keeps proposing 58, in step
        // with the file.
        QCOMPARE(Form1->LastSerialNumber, 57);
        QCOMPARE(Intern()->Edit31->text(), QString("57"));
        QCOMPARE(Intern()->Edit18->text(), QString("58"));
        QVERIFY(!QDir(Files->filePath("missing")).exists());
    }

    // SET takes the serial from the file before anything is sent. When another station took the proposal after the
    // article was chosen, the controller gets the next number and the operator learns it before programming starts.
    void setReservesTheSerial_data()
    {
        QTest::addColumn<int>("article");
        QTest::addColumn<int>("takenMeanwhile");    // serials another station reserved after the choice
        QTest::addColumn<bool>("putBack");          // the file put back from a copy between the SETs
        QTest::addColumn<QList<int>>("programmed"); // by two SETs in a row
        QTest::addColumn<QStringList>("notes");
        const auto taken = [](int proposed, int programmed) {
            return Shown("INFORMATION", QStringLiteral("Die vorgeschlagene Seriennr. %1 wurde inzwischen vergeben.\n\r"
                                                       "Programmiert wird die Seriennr.: %2")
                                            .arg(proposed)
                                            .arg(programmed));
        };
        // Two SETs in a row take 58 and 59 without a note, because after the first one the
        // proposal has moved on as well.
        QTest::newRow("the proposal") << 0 << 0 << false << QList<int>{58, 59} << QStringList();
        QTest::newRow("proposal taken by another station")
            << 0 << 1 << false << QList<int>{59, 60} << QStringList{taken(58, 59)};
        QTest::newRow("article not yet in the file") << 2 << 0 << false << QList<int>{1, 2} << QStringList();
        // The other station has taken 1 and 2, so the first SET gets 3 instead of the proposed 1.
        // The second finds its proposal of 4 still free, hence a single note.
        QTest::newRow("first serials taken by another station")
            << 2 << 2 << false << QList<int>{3, 4} << QStringList{taken(1, 3)};
        // The station remembers what it took, so an old copy of the file does not hand out 58 again.
        QTest::newRow("file put back from a copy") << 0 << 0 << true << QList<int>{58, 59} << QStringList();
    }
    void setReservesTheSerial()
    {
        Start(true);
        QFETCH(int, article);
        QFETCH(int, takenMeanwhile);
        QFETCH(bool, putBack);
        QVERIFY(Link->ConnectTcp());
        Intern()->CheckBox9->click();
        Intern()->ComboBox4->setCurrentIndex(article);
        Intern()->Edit19->setText("24");
        const QString articleNo = ArticleNoOfEntry(Intern()->ComboBox4->currentText());
        // The other station goes through the same class and the same lock as the page, so its
        // numbers come about just as they would in use.
        const SerialNumberFile otherStation(SerialFile());
        for (int other = 0; other < takenMeanwhile; ++other)
            QCOMPARE(otherStation.Reserve(articleNo, 0).Kind, SerialNumberFile::Outcome::Stored);

        PlayedController controller;
        for (int round = 0; round < 2; ++round) {
            controller.Click(Intern()->Button100);
            // The file holds the number before the first command goes out.
            QCOMPARE(Stored(articleNo), Form1->FactorySerialNo.toInt());
            // A complete programming sends nine commands, those listed in programsAndStores. So 0
            // in the first round and 9 in the second show that the click itself sent nothing.
            QCOMPARE(controller.Sent.size(), round * 9);
            controller.ReportsWhatSetTook();
            controller.Run();
            if (putBack && round == 0) {
                // Puts the file back to 57 after 58 was programmed. Choosing the article afresh
                // then reads the old number, yet 59 must be taken, and without a note, so the
                // proposal has to be 59 too.
                WriteIni(SerialFile(), Serials);
                Intern()->ComboBox4->setCurrentIndex(1);
                Intern()->ComboBox4->setCurrentIndex(article);
            }
        }
        QTEST(controller.Programmed(), "programmed");
        QTEST(ShownMessages(), "notes");
        const int highest = controller.Programmed().last();
        QCOMPARE(Stored(articleNo), highest);
        QCOMPARE(Intern()->Edit31->text(), QString::number(highest));
        QCOMPARE(Intern()->Edit18->text(), QString::number(highest + 1));
        QCOMPARE(Form1->FactoryUnverified, quint8(0));
    }

    // A file that cannot take the serial stops SET before anything is sent, with the note of a failed store.
    void setStopsWithoutReservation_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("failure");
        QTest::newRow("read-only file") << true << "read-only";
        QTest::newRow("file held by another station") << true << "held";
        QTest::newRow("read-only file, serial typed") << false << "read-only";
        QTest::newRow("folder missing, serial typed") << false << "folder missing";
        // The failure text is itself the value written to the file; it lands in the last branch
        // below.
        QTest::newRow("number outside the serial range, serial typed") << false << "2147483647";
    }
    void setStopsWithoutReservation()
    {
        Start(true);
        QFETCH(bool, automatic);
        QFETCH(QString, failure);
        QVERIFY(Link->ConnectTcp());
        Prepare(automatic);
        if (!automatic)
            Intern()->Edit18->setText("58");
        QString expected =
            "In die Datei\n\r" + SerialFile() + "\n\rkonnte nicht geschrieben werden. Seriennummer nicht gespeichert";
        // The same lock file name that the stations use. The object releases the lock when it goes
        // out of scope, so the other rows are not held up.
        QLockFile otherStation(SerialFile() + ".lock");
        if (failure == "read-only") {
            QVERIFY(QFile::setPermissions(SerialFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (failure == "held") {
            // Waits no time at all: the lock has to be free at this point, and SET then meets it
            // as taken.
            QVERIFY(otherStation.tryLock(0));
        } else if (failure == "folder missing") {
            const QString folder = Files->filePath("missing");
            Form1->SerialNumberFilePath = folder + "/Seriennummern.ini";
            expected = "Verzeichnis\n\r" + folder + "\n\rexistiert nicht. Seriennummer nicht gespeichert";
        } else {
            WriteIni(SerialFile(), {"[Seriennummern]", "12345=" + failure});
            expected = Unreadable();
        }
        // Read after the failure is set up, since the last case rewrites the file itself; what
        // counts is that SET changes nothing from here on.
        const QByteArray before = FileBytesOrMissing(SerialFile());
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);

        QCOMPARE(ShownMessages(), QStringList{Shown("INFORMATION", expected)});
        QVERIFY(!Form1->Timer3->isActive());
        // Both tags at 0 show that the sequence was not even entered, as opposed to started and
        // stopped again.
        QCOMPARE(Tag(Form1->Timer3), 0);
        QCOMPARE(Tag(Intern()->Button100), 0);
        QCOMPARE(Form1->FactoryUnverified, quint8(0));
        QVERIFY(Intern()->Button100->isEnabled() && Intern()->Button99->isEnabled());
        QCOMPARE(FileBytesOrMissing(SerialFile()), before);
        // The condition never holds, so the link runs for the full time given. A command sent late
        // would reach the controller's log in that time and fail the next line.
        QVERIFY(!Link->TickUntil([] { return false; }, 300));
        QCOMPARE(Link->Controller.Log.size(), 0);
    }

    // A typed serial meets the rules of the store at SET, before anything is sent: the next number is taken, a
    // higher one once confirmed, a number given already is not programmed again, except the one this station took
    // for a programming that ended unverified.
    void typedSerialAtSet_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("failedBefore"); // a SET of the same serial ended unverified just before
        QTest::addColumn<quint8>("answer");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("stored");
        // Each number counts from the file's 57, so 60 leaves out 58 and 59 and has to be
        // confirmed.
        const QString above = Shown("INFORMATION",
                                    "Neue Seriennummer ist größer als die alte Seriennummer +1.\n\r"
                                    "Soll die Seriennummer in der Zentraldatei gespeichert werden?\n\r"
                                    "Alte Seriennr.: 57 - Neue Seriennr.: 60",
                                    Asked);
        QTest::newRow("the next serial") << "58" << false << Ok << "" << true << 58;
        QTest::newRow("higher, confirmed") << "60" << false << Yes << above << true << 60;
        // Declining ends SET altogether: nothing is started and the file stays at 57.
        QTest::newRow("higher, declined") << "60" << false << No << above << false << 57;
        QTest::newRow("given already") << "57" << false << Ok
                                       << Shown("INFORMATION",
                                                "Die gleiche Seriennummer wurde schon benutzt.\n\r"
                                                "Dies ist nur richtig, wenn es der gleiche Controller ist.\n\r"
                                                "Seriennr.: 57")
                                       << false << 57;
        QTest::newRow("below the last") << "50" << false << Ok
                                        << Shown("INFORMATION",
                                                 "Neue Seriennummer ist kleiner als die alte Seriennummer.\n\r"
                                                 "Seriennummer nicht gespeichert\n\r"
                                                 "Alte Seriennr.: 57 - Neue Seriennr.: 50")
                                        << false << 57;
        // The file already holds 58 from the failed SET, so by the plain rule this would be a
        // number given already. It is let through, without a question, because this station took
        // it for the unverified programming.
        QTest::newRow("taken for an unverified programming") << "58" << true << Ok << "" << true << 58;
    }
    void typedSerialAtSet()
    {
        Start();
        QFETCH(QString, typed);
        QFETCH(bool, failedBefore);
        QFETCH(quint8, answer);
        QFETCH(QString, message);
        QFETCH(bool, starts);
        Prepare(false);
        Intern()->Edit18->setText(typed);
        // Presses SET on the typed 58 and lets it give up offline; its messages are cleared, so
        // those compared below belong to the second SET.
        if (failedBefore)
            SetGivesUpOffline();
        Form7->ScriptAnswers({answer});
        QTest::mouseClick(Intern()->Button100, Qt::LeftButton);
        QCOMPARE(ShownMessages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(Form1->Timer3->isActive(), starts);
        QCOMPARE(Tag(Form1->Timer3), starts ? 1 : 0);
        QTEST(Stored("12345"), "stored");
        // With manual numbering the field keeps what the operator typed, whether SET started or
        // not.
        QCOMPARE(Intern()->Edit18->text(), typed);
    }

    // Two stations press SET for one article again and again while each also stores into an article of its own:
    // every serial is given once, from 1 up, the file ends at the highest, and no station's write loses another's.
    void twoProcessesShareTheFile()
    {
        // For each station, so the shared article must end at 120 and each own article at 60.
        constexpr int Rounds = 60;
        // Each write is flushed to the disk, which would be most of the time; the test is about the turns.
        const QTemporaryDir memory(QDir("/dev/shm").exists() ? "/dev/shm/factory_test-XXXXXX"
                                                             : QDir::tempPath() + "/factory_test-XXXXXX");
        const QString path = memory.filePath("Seriennummern.ini");
        const SerialNumberFile file(path);
        QList<QProcess *> stations;
        for (const QString &name : QStringList{"stationA", "stationB"}) {
            // Both are started before either is waited for; otherwise the second would run alone
            // and the turns at the lock would not be tried.
            auto *station = new QProcess(this);
            // Starts this same program again. With its own name that makes five arguments, by
            // which main recognises a station.
            station->start(QCoreApplication::applicationFilePath(),
                           {"--store-serials", path, name, QString::number(Rounds)});
            stations << station;
        }
        QList<int> given;
        for (QProcess *station : stations) {
            QVERIFY(station->waitForFinished(20000));
            QCOMPARE(station->exitStatus(), QProcess::NormalExit);
            // A station ends with 1 as soon as a reservation or a store goes wrong, so this line
            // also covers the checks made inside StoreSerials.
            QCOMPARE(station->exitCode(), 0);
            for (const QByteArray &line : station->readAllStandardOutput().split('\n')) {
                if (!line.isEmpty())
                    given << line.toInt();
            }
            delete station;
        }
        // The stations take turns in no fixed order. Sorted, the numbers of both must be exactly 1
        // to 120: a duplicate or a gap would shift the list.
        std::sort(given.begin(), given.end());
        QList<int> consecutive;
        for (int serial = 1; serial <= 2 * Rounds; ++serial)
            consecutive << serial;
        QCOMPARE(given, consecutive);
        // The file must also agree with what was handed out; -1 for a missing value cannot match.
        QCOMPARE(file.LastSerial("shared").value_or(-1), 2 * Rounds);
        QCOMPARE(file.LastSerial("stationA").value_or(-1), Rounds);
        QCOMPARE(file.LastSerial("stationB").value_or(-1), Rounds);
        QVERIFY(!QFile::exists(path + ".lock"));
    }
};

namespace {

// A station of twoProcessesShareTheFile, run as a process of its own: each round it reserves the next serial of
// the shared article as SET does (printing it) and counts its own article on by one, which fails the station as
// soon as a write of the other station lost one of its numbers.
int StoreSerials(const QString &path, const QString &ownArticle, int rounds)
{
    const SerialNumberFile file(path);
    QTextStream out(stdout);
    // The highest shared serial this station was given. It is passed to each reservation, as SET
    // passes on what its station took last.
    int ownLast = 0;
    for (int round = 1; round <= rounds; ++round) {
        const SerialNumberFile::Result reserved = file.Reserve("shared", ownLast);
        // A serial not above the previous one would mean a number given twice, so the station
        // stops there.
        if (reserved.Kind != SerialNumberFile::Outcome::Stored || reserved.Serial <= ownLast)
            return 1;
        ownLast = reserved.Serial;
        out << ownLast << '\n';
        // Round 5 follows directly only on a stored 4. Had the other station's write undone the 4,
        // 5 would skip a number and not be stored without confirmation, which ends the station
        // with 1.
        if (file.Store(ownArticle, round, false).Kind != SerialNumberFile::Outcome::Stored)
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Decided before QApplication exists, so that a station needs no windows and does not start
    // the tests, and with them further stations, itself.
    if (argc == 5 && qstrcmp(argv[1], "--store-serials") == 0)
        return StoreSerials(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    QApplication application(argc, argv);
    FactoryTest test;
    // The exit code is 0 when all tests passed, otherwise it reflects the number of failures.
    return QTest::qExec(&test, argc, argv);
}

#include "factory_test.moc"
