#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <cerrno>

#include "file_size_limit.h"
#include "link/clock.h"
#include "link/command_memo.h"
#include "link/message_dialog.h"
#include "link/regional.h"
#include "link/shapes.h"
#include "link_fixture.h"
#include "recording/debug_console_window.h"
#include "test_files.h"
#include "workbench/data_debug_page.h"
#include "workbench/editor_items.h"
#include "workbench/elided_text.h"
#include "workbench/main_window.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

using Source = TForm1::LineSource;

namespace {

// The commands the console echoed, each with its milliseconds since the previous timed send.
QStringList Echoes()
{
    // Only the console's screen memo is read. An echo shows that the console handed a command on,
    // not that it arrived, so tests that care about arrival check Controller.Log as well.
    QStringList echoes;
    for (const QString &line : Form19->Memo2->toPlainText().split(u'\n'))
        if (line.startsWith(">>> "))
            echoes << line;
    return echoes;
}

// Rows are numbered from 1, as in the keys Befehl1 to Befehl10 of the settings file, so row 1 is
// Rows[0]. The index is not checked: a row of 0 would wrap to a huge size_t.
TForm19::CommandRow &Row(int row)
{
    return Form19->Rows[size_t(row - 1)];
}

void SetRow(int row, const QString &command, const QTime &interval, bool active = true)
{
    // The box is ticked last, because ticking can start the countdown and the row must have its
    // command and interval by then.
    Row(row).Command->setEditText(command);
    Row(row).Interval->setTime(interval);
    Row(row).Active->setChecked(active);
}

QString RecordLinePattern(const QString &text)
{
    // The text is escaped because received lines contain a pipe: unescaped, "_RUN|1" would mean
    // "_RUN" or "1" and match far too much. Date and time are matched by shape only.
    return "\\d\\d\\.\\d\\d\\.\\d{4};\\d\\d:\\d\\d:\\d\\d;" + QRegularExpression::escape(text) + ";\r\n";
}

} // namespace

// The debug console's timed commands, queue, settings and record, and the command line of the DATA/DEBUG page.
class DebugConsoleTest : public QObject
{
    Q_OBJECT

    LinkFixture *Link = nullptr;
    // Made by init and deleted by cleanup, so files written by one test are never seen by the
    // next.
    QTemporaryDir *Folder = nullptr;
    // The requests the save dialog got, in order; tests use the count to see that a click asked
    // exactly once.
    QList<SaveFileRequest> Asked;
    QString Answer; // the save dialog's answer; empty: cancelled

    // Ticks the console's 10 ms timer for the given time, the clock moving with it.
    void Run(int ms)
    {
        // The clock moves before the tick, so the tick sees the new time. A time that is no
        // multiple of 10 is rounded up: Run(3010) makes 301 ticks, Run(15) would make 2.
        for (int elapsed = 0; elapsed < ms; elapsed += 10) {
            Link->Windows.Time.Advance(10);
            Form19->Timer1Timer();
        }
    }

    // The windows and the link. The console starts its timer while it has work; the tests drive its ticks
    // themselves, so the running timer's own ticks are held back.
    void MakeLink(const QString &locale = "de_DE")
    {
        // The old fixture goes before the new one is built, so that two never exist at once. The
        // locale is set in between, so it is in force while the new windows are made.
        delete Link;
        QLocale::setDefault(QLocale(locale));
        Link = new LinkFixture;
        // Blocking signals holds back only the timeout. The timer itself still starts and stops,
        // so tests can go on asking isActive() whether the console wants to be ticked.
        Form19->Timer1->blockSignals(true);
    }

    // A fresh console: its first tick takes the time since the start as elapsed, which makes one step.
    void Connect()
    {
        QVERIFY(Link->ConnectTcp());
        // The console sends only while this is set; notConnectedDropsWithoutEcho clears it again
        // after connecting to see its commands dropped.
        Form1->ConnectionShown = 1;
        Form19->Timer1Timer();
    }

private slots:
    void init()
    {
        MakeLink();
        Folder = new QTemporaryDir;
        Asked.clear();
        Answer.clear();
        // The answer is read when the dialog is asked for, so a test can change it between two
        // clicks. The tests that call MakeLink a second time do not install this hook again, and
        // they ask for no file name.
        Form1->SaveDialog1 = [this](const SaveFileRequest &request) {
            Asked << request;
            return Answer;
        };
    }
    void cleanup()
    {
        delete Folder;
        delete Link;
        // MakeLink deletes whatever Link points to, so a pointer left here would be deleted a
        // second time by the next init.
        Link = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    void cutRuleIsSharedByCommandLineAndConsole_data();
    void cutRuleIsSharedByCommandLineAndConsole();
    void pickingAListLineShowsItsDescriptionUntilTheListCloses();
    void enterAndSendHandOnTheTextWithoutBlanks();
    void memoIsSavedWithCrLf();
    void clearButtonsAndConsoleButton();
    void errorListRowsAlternate();

    void intervalCountsDownAndFiresEachPeriod_data();
    void intervalCountsDownAndFiresEachPeriod();
    void rowsDueTogetherLeaveInRowOrder();
    void forcedPauseSpacesTheSends_data();
    void forcedPauseSpacesTheSends();
    void notConnectedDropsWithoutEcho();
    void queueHoldsTwentyCommands();
    void schedulerRunsOnlyWhileARowIsTickedOrACommandWaits();
    void firstSendCountsFromTheSystemStart();

    void recordHeaderOnlyForANewFile();
    void recordFailureIsShownOnce();
    void recordKeepsWholeLinesOnAFullDisk();
    void recordFolderIsOpened();

    void settingsNeverLoadedAreNotWritten();
    void settingsLoadAndSave();
};

void DebugConsoleTest::cutRuleIsSharedByCommandLineAndConsole_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    QTest::newRow("bracketed") << "get,sys,info [controller information]"
                               << "get,sys,info";
    QTest::newRow("parenthesised") << "set,owb,delall (delete all devices)"
                                   << "set,owb,delall";
    QTest::newRow("value to add") << "set,sys,time, [time: hh:mm:ss]"
                                  << "set,sys,time,";
    QTest::newRow("bracket within parentheses") << "set,sys,outA, [0-1000 (0-10 V)]"
                                                << "set,sys,outA,";
    // Once a bracket occurs anywhere, the text ends at its first blank and not at the bracket:
    // "get sys(" keeps only "get".
    QTest::newRow("parenthesis typed") << "get sys("
                                       << "get";
    // With no bracket there is no description to cut, so the blanks stay in the edit line. They
    // are removed only when the command is sent.
    QTest::newRow("blank without description") << "get, sys, info"
                                               << "get, sys, info";
    QTest::newRow("bare command") << "get,sys,run"
                                  << "get,sys,run";
    QTest::newRow("only a bracket") << "["
                                    << "";
}

void DebugConsoleTest::cutRuleIsSharedByCommandLineAndConsole()
{
    QFETCH(QString, typed);
    QFETCH(QString, command);
    DataDebugPage *page = Form1->TabItem8;
    // Setting the text is all that happens here: the cut has to come from the change itself,
    // without Enter or a loss of focus.
    page->ComboEdit15->setEditText(typed);
    QCOMPARE(page->ComboEdit15->currentText(), command);
    // The description shows the whole line only when something was cut.
    QCOMPARE(page->Text75->text(), command == typed ? QString("---") : typed);
    // The first and the last row stand for all ten.
    for (int row : {1, 10}) {
        Row(row).Command->setEditText(typed);
        QCOMPARE(Row(row).Command->currentText(), command);
    }
}

void DebugConsoleTest::pickingAListLineShowsItsDescriptionUntilTheListCloses()
{
    QComboBox *combo = Form1->TabItem8->ComboEdit15;
    ReplaceComboItems(combo, {"-", "get,sys,info [controller information]"});
    combo->showPopup();
    combo->setCurrentIndex(1);
    QCOMPARE(combo->currentText(), QString("get,sys,info"));
    QCOMPARE(Form1->TabItem8->Text75->text(), QString("get,sys,info [controller information]"));
    combo->hidePopup();
    // Closing the list takes back the description but not the command, and asks for the caret to
    // be put at the end of the line.
    QCOMPARE(Form1->TabItem8->Text75->text(), QString("---"));
    QCOMPARE(Form1->CommandCaretToEnd, quint8(1));
    // A long description ends before the receive indicator beside it.
    combo->setEditText("get,sys,data [location, description, alarm limits, inputs and outputs of the controller]");
    Form1->show();
    Form1->TabControl1->setCurrentWidget(Form1->TabItem8);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QVERIFY(!Form1->TabItem8->Text75->geometry().intersects(Form1->TabItem8->Circle16->geometry()));
}

void DebugConsoleTest::enterAndSendHandOnTheTextWithoutBlanks()
{
    QVERIFY(Link->ConnectTcp());
    QComboBox *combo = Form1->TabItem8->ComboEdit15;
    combo->setEditText("get, sys, info ");
    QTest::keyClick(combo, Qt::Key_Return);
    combo->setEditText("get,sys, run");
    // A key the line edit leaves goes on to the combo: still one send.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Enter);
    combo->setEditText("get,sys,time");
    Form1->TabItem8->Button3->click();
    QVERIFY(Link->TickUntil([this] { return Link->Controller.Log.size() == 3; }));
    // The order also reveals a double send: a second "get,sys,run" would stand in third place,
    // where "get,sys,time" is expected.
    const QStringList expected{"get,sys,info", "get,sys,run", "get,sys,time"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Link->Controller.Log[i].Text, expected[i]);
    QCOMPARE(combo->currentText(), QString("get,sys,time"));

    // An empty line goes to the send routine as it is.
    combo->setEditText({});
    Form1->TabItem8->Button3->click();
    QCOMPARE(Form1->LastSentCommand, QString());
}

void DebugConsoleTest::memoIsSavedWithCrLf()
{
    CommandMemo *memo = Form1->TabItem8->Memo2;
    memo->setPlainText("_RUN|1\n>>> get,sys,info\nGr\u00FCn");
    Answer = Folder->filePath("memo.txt");
    Form1->TabItem8->Button40->click();
    // The memo's line feeds become CR LF, the last line gets one although the memo has none, and
    // the umlaut is the single Latin-1 byte FC.
    QCOMPARE(FileBytesOrMissing(Answer), QByteArray("_RUN|1\r\n>>> get,sys,info\r\nGr\xFCn\r\n"));
    QCOMPARE(Asked.size(), 1);
    QCOMPARE(Asked[0].Title, QString("Dateiname eingeben:"));
    QCOMPARE(Asked[0].Filter, QString("Textdatei (*.txt)"));
    QCOMPARE(Asked[0].DefaultSuffix, QString("txt"));
    QCOMPARE(Asked[0].Folder, Form1->DataDir);
    // Saving the memo replaces the file, so the dialog must ask first. The record's dialog does
    // not, because a record is appended to.
    QVERIFY(Asked[0].AskOverwrite);
    QVERIFY2(QRegularExpression("^Debug_\\d{8}_\\d{6}$").match(Asked[0].FileName).hasMatch(),
             qPrintable(Asked[0].FileName));

    memo->clear();
    Form1->TabItem8->Button40->click();
    // An empty memo gives an empty file without even a line end, and the earlier content is gone.
    // A file that was not there would read as "<missing>", so this also shows that it was written.
    QCOMPARE(FileBytesOrMissing(Answer), QByteArray());
    QVERIFY(Form7->Shown.isEmpty());

    // A folder that is not there: the memo cannot be saved, and the user is told.
    Answer = Folder->filePath("gone/memo.txt");
    Form1->TabItem8->Button40->click();
    QCOMPARE(Form7->Shown.size(), 1);
    QCOMPARE(Form7->Shown[0].Caption, QString("INFORMATION"));
    QVERIFY(Form7->Shown[0].Text.contains("memo.txt"));

    // Cancelled: nothing written, nothing shown.
    Answer.clear();
    Form1->TabItem8->Button40->click();
    QCOMPARE(Form7->Shown.size(), 1);
}

void DebugConsoleTest::clearButtonsAndConsoleButton()
{
    DataDebugPage *page = Form1->TabItem8;
    page->Memo2->setPlainText("_RUN|1");
    page->ListBox3->addItem("_ERR|1|");
    Form19->Memo2->setPlainText("_RUN|1");
    page->Button41->click();
    QVERIFY(page->Memo2->toPlainText().isEmpty());
    QCOMPARE(page->ListBox3->count(), 1);
    page->Button42->click();
    QCOMPARE(page->ListBox3->count(), 0);
    QCOMPARE(Form19->Memo2->toPlainText(), QString("_RUN|1"));
    // A waiting command is put in the queue to show that Button41 clears the screen only and does
    // not cancel what is still to be sent.
    Form19->CommandQueue = QStringList{"get,sys,run"};
    Form19->Button41->click();
    QVERIFY(Form19->Memo2->toPlainText().isEmpty());
    QCOMPARE(Form19->CommandQueue, QStringList{"get,sys,run"});

    QVERIFY(!Form19->isVisible());
    page->Button108->setVisible(true);
    page->Button108->click();
    QVERIFY(Form19->isVisible());
}

void DebugConsoleTest::errorListRowsAlternate()
{
    QListWidget *list = Form1->TabItem8->ListBox3;
    // The items are empty so that the pixel taken from the middle of a row is background and not
    // part of a letter.
    list->addItems({QString(), QString()});
    Form1->show();
    Form1->TabControl1->setCurrentWidget(Form1->TabItem8);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    const QImage rows = list->viewport()->grab().toImage();
    const auto background = [&](int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        // Item rectangles are in logical pixels, the grabbed image in device pixels: at a ratio of
        // 2 the centre (50, 8) is found at (100, 16).
        return rows.pixel(rect.center() * rows.devicePixelRatio());
    };
    QVERIFY(background(0) != background(1));
}

void DebugConsoleTest::intervalCountsDownAndFiresEachPeriod_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("24-hour") << "de_DE";
    QTest::newRow("12-hour") << "en_US";
}

void DebugConsoleTest::intervalCountsDownAndFiresEachPeriod()
{
    QFETCH(QString, locale);
    // init has already built a German fixture; the windows are made anew so that the row's locale
    // applies to them from the start.
    MakeLink(locale);
    Connect();
    Form19->CheckBox12->setChecked(true);
    SetRow(1, "get,sys,run", QTime(0, 0, 5));
    // Long intervals are counted in full: 20:00:00 is 72,000 seconds.
    SetRow(2, "get,sys,info", QTime(20, 0, 0));

    QStringList remaining;
    QList<int> echoes;
    for (int second = 1; second <= 15; ++second) {
        Run(1000);
        remaining << Row(1).Remaining->text();
        echoes << int(Echoes().size());
    }
    // Turns a number of seconds into the text the window shows in the current locale, so the same
    // expectation serves the 24-hour and the 12-hour format.
    const auto time = [](int seconds) { return Regional::LongTime(QTime(0, 0).addSecs(seconds)); };
    QCOMPARE(remaining, (QStringList{time(4), time(3), time(2), time(1), time(0), time(4), time(3), time(2), time(1),
                                     time(0), time(4), time(3), time(2), time(1), time(0)}));
    // The interval of 5 s shows 4 after the first second and 0 after the fifth, and the command
    // leaves at that 0. The sixth second shows 4 again, so the period is 5 s and not 6: sends fall
    // on seconds 5, 10 and 15.
    QCOMPARE(echoes, (QList<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));
    QCOMPARE(Row(2).Remaining->text(), Regional::LongTime(QTime(19, 59, 45)));
    // Five seconds apart on the clock: the second steps keep to it.
    QVERIFY2(Echoes()[1].endsWith(" - (5000ms)"), qPrintable(Echoes()[1]));
    QVERIFY(Link->TickUntil([this] { return Link->Controller.Log.size() == 3; }));

    // Unticking freezes the row; ticking it again starts from the interval.
    Row(1).Active->setChecked(false);
    Run(3000);
    QCOMPARE(Row(1).Remaining->text(), time(0));
    QCOMPARE(Echoes().size(), 3);
    Row(1).Active->setChecked(true);
    Run(1000);
    QCOMPARE(Row(1).Remaining->text(), time(4));
}

void DebugConsoleTest::rowsDueTogetherLeaveInRowOrder()
{
    Connect();
    Form19->CheckBox12->setChecked(true);
    // Row 7 is set before row 2 on purpose: the order of sending must follow the row numbers, not
    // the order of ticking.
    SetRow(7, "get,sys,time", QTime(0, 0, 3));
    SetRow(2, "get,sys,run", QTime(0, 0, 3));
    // Both rows are due at 3000 ms. Row 2 leaves on that tick and row 7 on the next, which is why
    // 10 ms are added here and appear in the second echo.
    Run(3010);
    QCOMPARE(Form19->CommandQueue.size(), 0);
    QCOMPARE(Echoes().size(), 2);
    // The number is left open because there is no earlier timed send to count from.
    QVERIFY(Echoes()[0].startsWith(">>> get,sys,run - ("));
    QCOMPARE(Echoes()[1], QString(">>> get,sys,time - (10ms)"));
    QVERIFY(Link->TickUntil([this] { return Link->Controller.Log.size() == 2; }));
    QCOMPARE(Link->Controller.Log[0].Text, QString("get,sys,run"));
    QCOMPARE(Link->Controller.Log[1].Text, QString("get,sys,time"));
}

void DebugConsoleTest::forcedPauseSpacesTheSends_data()
{
    QTest::addColumn<int>("pause");
    QTest::addColumn<bool>("stopScreen");
    QTest::newRow("500 ms") << 500 << false;
    QTest::newRow("0 ms, all in one tick") << 0 << false;
    QTest::newRow("0 ms, screen stopped") << 0 << true;
}

void DebugConsoleTest::forcedPauseSpacesTheSends()
{
    QFETCH(int, pause);
    QFETCH(bool, stopScreen);
    Connect();
    Answer = Folder->filePath("record.csv");
    Form19->CheckBox16->setChecked(true);
    Form19->CheckBox12->setChecked(true);
    Form19->CheckBox15->setChecked(stopScreen);
    Form19->SpinBox1->setValue(pause);
    Run(1000);
    const QStringList commands{"get,sys,run", "get,sys,info", "get,sys,time", "get,sys,data", "get,sys,dio"};
    for (const QString &command : commands)
        Form19->BefehlSenden(command);

    // At 500 ms a queue step comes every 50 ticks, so five commands take 250 ticks; at 0 ms one
    // tick empties the queue. The limit of 1000 ticks only keeps a queue that never empties from
    // hanging the test.
    int ticks = 0;
    while (!Form19->CommandQueue.isEmpty() && ticks++ < 1000)
        Run(10);
    const QString record = QString::fromLatin1(FileBytesOrMissing(Answer));
    // A record line is date, time and text between semicolons, so the echo is field 2 counted from
    // 0. Lines without an echo, such as the header, are passed over.
    QStringList recorded;
    for (const QString &line : record.split("\r\n"))
        if (line.contains(">>> "))
            recorded << line.section(u';', 2, 2);

    // The first leaves at the next queue step, each further one a pause later.
    QCOMPARE(ticks, pause == 0 ? 1 : 250);
    QCOMPARE(recorded.size(), 5);
    QVERIFY(recorded[0].startsWith(">>> " + commands[0] + " - ("));
    for (int i = 1; i < 5; ++i)
        QCOMPARE(recorded[i], ">>> " + commands[i] + " - (" + QString::number(pause) + "ms)");
    // Stopping the screen must not stop the record: the memo stays empty while the file has all
    // five echoes.
    QCOMPARE(Echoes(), stopScreen ? QStringList() : recorded);
    QVERIFY(Link->TickUntil([this] { return Link->Controller.Log.size() == 5; }));
}

void DebugConsoleTest::notConnectedDropsWithoutEcho()
{
    Connect();
    Form1->ConnectionShown = 0;
    Answer = Folder->filePath("record.csv");
    Form19->CheckBox16->setChecked(true);
    Form19->CheckBox12->setChecked(true);
    Form19->SpinBox1->setValue(100);
    SetRow(1, "get,sys,run", QTime(0, 0, 1));
    SetRow(2, "get,sys,info", QTime(0, 0, 1));
    // Both rows come due at 1000 ms and are queued. The queue step on that same tick removes the
    // first, so one is left, and it goes 100 ms later.
    Run(1000);
    // Each pause removes one unsent.
    QCOMPARE(Form19->CommandQueue, QStringList{"get,sys,info"});
    Run(100);
    QVERIFY(Form19->CommandQueue.isEmpty());
    QVERIFY(Echoes().isEmpty());
    // Choosing a file does not create it; it appears with the first recorded line, and a dropped
    // command writes none.
    QVERIFY(!QFile::exists(Answer));
    // Real time, not the moved clock: a command sent by mistake would need the event loop to reach
    // the controller's log.
    QTest::qWait(50);
    QVERIFY(Link->Controller.Log.isEmpty());
    QVERIFY(Form7->Shown.isEmpty());
}

void DebugConsoleTest::queueHoldsTwentyCommands()
{
    // Nothing is ticked here, so nothing leaves the queue. The 21st command is refused and the
    // oldest ones stay. The blank before the number is already removed on queueing.
    for (int i = 1; i <= 21; ++i)
        Form19->BefehlSenden(QString("get,owd,data, %1").arg(i));
    QCOMPARE(Form19->CommandQueue.size(), 20);
    QCOMPARE(Form19->CommandQueue.first(), QString("get,owd,data,1"));
    QCOMPARE(Form19->CommandQueue.last(), QString("get,owd,data,20"));
    // Emptied first, because a full queue would turn the blank texts away for lack of room and
    // prove nothing.
    Form19->CommandQueue.clear();
    for (const QString &empty : {QString(), QString("  \r\n")})
        Form19->BefehlSenden(empty);
    QVERIFY(Form19->CommandQueue.isEmpty());
}

// An idle program is not woken every 10 ms: the timer runs only while it has something to do.
void DebugConsoleTest::schedulerRunsOnlyWhileARowIsTickedOrACommandWaits()
{
    Connect();
    Form19->CheckBox12->setChecked(true);
    QVERIFY(!Form19->Timer1->isActive());

    // A started scheduler begins a fresh second: the command is queued and sent a whole interval after the tick.
    SetRow(3, "get,sys,run", QTime(0, 0, 2));
    QVERIFY(Form19->Timer1->isActive());
    QCOMPARE(Form19->Timer1->interval(), 10);
    // 1990 ms bring the row to 10 ms before its interval of 2 s; the next tick must be the one
    // that sends.
    Run(1990);
    QVERIFY(Echoes().isEmpty());
    Run(10);
    QCOMPARE(Echoes().size(), 1);
    Row(3).Active->setChecked(false);
    QVERIFY(!Form19->Timer1->isActive());

    // A waiting command keeps it running until the command has left.
    Form19->SpinBox1->setValue(100);
    Form19->BefehlSenden("get,sys,info");
    QVERIFY(Form19->Timer1->isActive());
    Run(90);
    QVERIFY(Form19->Timer1->isActive());
    Run(10);
    QCOMPARE(Echoes().size(), 2);
    QCOMPARE(Echoes()[1], QString(">>> get,sys,info - (100ms)"));
    QVERIFY(!Form19->Timer1->isActive());

    // A row unticked while commands wait: they still leave, then the timer stops.
    SetRow(1, "get,sys,time", QTime(0, 0, 1));
    SetRow(2, "get,sys,data", QTime(0, 0, 1));
    Run(1000);
    Row(1).Active->setChecked(false);
    Row(2).Active->setChecked(false);
    // Both rows came due at 1000 ms and one command left on that tick, so exactly one still waits
    // when the rows are unticked.
    QCOMPARE(Form19->CommandQueue.size(), 1);
    QVERIFY(Form19->Timer1->isActive());
    Run(100);
    QVERIFY(Form19->CommandQueue.isEmpty());
    QVERIFY(!Form19->Timer1->isActive());
    QCOMPARE(Echoes().size(), 4);
}

// With the system's own clock, the first timed send counts its milliseconds from the start of the system.
void DebugConsoleTest::firstSendCountsFromTheSystemStart()
{
    Connect();
    Form19->CheckBox12->setChecked(true);
    Form19->SpinBox1->setValue(0);
    // Without an installed clock the console takes the system's time. The pause of 0 lets the
    // single tick below send the command at once.
    Clock::Install(nullptr);
    Form19->BefehlSenden("get,sys,run");
    Form19->Timer1Timer();
    QFile uptime("/proc/uptime");
    QVERIFY(uptime.open(QIODevice::ReadOnly));
    // The first field of /proc/uptime is the time since the system's start in seconds: 12.34 gives
    // 12340 ms.
    const double systemMs = uptime.readAll().split(' ').value(0).toDouble() * 1000;
    // The fixture's clock is put back before the checks, since a failing check leaves the function
    // at once.
    Clock::Install(&Link->Windows.Time);

    QCOMPARE(Echoes().size(), 1);
    const QRegularExpressionMatch suffix = QRegularExpression(" - \\((\\d+)ms\\)$").match(Echoes()[0]);
    QVERIFY2(suffix.hasMatch(), qPrintable(Echoes()[0]));
    // The tick and the reading of the uptime are two moments, so the values may differ a little; 2
    // s leaves room for a slow machine.
    QVERIFY2(qAbs(suffix.captured(1).toLongLong() - systemMs) < 2000,
             qPrintable(Echoes()[0] + " at " + QString::number(systemMs) + " ms of the system"));
}

void DebugConsoleTest::recordHeaderOnlyForANewFile()
{
    Answer = Folder->filePath("record.csv");
    Form19->CheckBox16->setChecked(true);
    QCOMPARE(Form19->DebugRecordEnabled, quint8(1));
    QCOMPARE(Asked.size(), 1);
    QCOMPARE(Asked[0].Filter, QString("csv-Datei (*.csv)"));
    QCOMPARE(Asked[0].DefaultSuffix, QString("csv"));
    QCOMPARE(Asked[0].Folder, Form1->DataDir);
    QVERIFY(!Asked[0].AskOverwrite);
    QVERIFY2(QRegularExpression("^DebugIntern_\\d{8}_\\d{6}$").match(Asked[0].FileName).hasMatch(),
             qPrintable(Asked[0].FileName));

    // With this box ticked, a received line is followed by a "---" row in the record. The tests
    // that leave it unticked expect no such row.
    Form19->CheckBox14->setChecked(true);
    Form1->ProcEmpfangen("_RUN|1\r\n", Source::Serial);
    Form19->CheckBox16->setChecked(false);
    Form1->ProcEmpfangen("_RUN|0\r\n", Source::Serial);
    // Choosing the same file again appends to it.
    Form19->CheckBox16->setChecked(true);
    Form1->ProcEmpfangen("_NAME|K\u00FCche\r\n", Source::Serial);
    // "_RUN|0" is missing because it came while the box was unticked, and the header stands only
    // once although the file was chosen twice.
    const QString expected = "Datum;Uhrzeit;Daten;\r\n" + RecordLinePattern("_RUN|1") + RecordLinePattern("---") +
                             RecordLinePattern("_NAME|K\u00FCche") + RecordLinePattern("---");
    const QString record = QString::fromLatin1(FileBytesOrMissing(Answer));
    QVERIFY2(QRegularExpression("^" + expected + "$").match(record).hasMatch(), qPrintable(record));

    // Cancelling the dialog unticks the box and records nothing.
    Form19->CheckBox16->setChecked(false);
    Answer.clear();
    Form19->CheckBox16->setChecked(true);
    QVERIFY(!Form19->CheckBox16->isChecked());
    QCOMPARE(Form19->DebugRecordEnabled, quint8(0));
}

void DebugConsoleTest::recordFailureIsShownOnce()
{
    Answer = Folder->filePath("gone/record.csv");
    Form19->CheckBox16->setChecked(true);
    Form1->ProcEmpfangen("_RUN|1\r\n_RUN|1\r\n", Source::Serial);
    QVERIFY(Form7->Shown.isEmpty()); // not in the middle of the receive path
    QTRY_COMPARE(Form7->Shown.size(), 1);
    // The failures go on without a written line between them, so this one belongs to the run
    // already told and brings no second message.
    Form1->ProcEmpfangen("_RUN|1\r\n", Source::Serial);
    QTest::qWait(20);
    QCOMPARE(Form7->Shown.size(), 1);
    QCOMPARE(Form7->Shown[0].Caption, QString("INFORMATION"));
    QVERIFY(Form7->Shown[0].Text.contains("record.csv"));
    // A failed write does not end the recording: the next line tries again.
    QCOMPARE(Form19->DebugRecordEnabled, quint8(1));
}

// A full disk stops a line part-way, here the very first one with its header: the line is cut off again, so the next
// one starts a row of its own (and an emptied file gets its header). Each run of failed lines is told once, and only
// once the note before has been answered: runs that alternate with written lines do not stack notes.
void DebugConsoleTest::recordKeepsWholeLinesOnAFullDisk()
{
    Answer = Folder->filePath("record.csv");
    Form19->CheckBox16->setChecked(true);
    const auto receiveOnFullDisk = [this](const QString &lines) {
        // Ten bytes are fewer than the header's 22, so the first write stops inside it. The limit
        // lives only as long as this call, and the flag it returns shows whether it could be set
        // at all.
        const FileSizeLimit limit(Answer, 10);
        Form1->ProcEmpfangen(lines, Source::Serial);
        return limit.Set;
    };
    QVERIFY(receiveOnFullDisk("_RUN|1\r\n"));
    // The file is there but empty: the part of the header that got through has been cut off again.
    QCOMPARE(FileBytesOrMissing(Answer), QByteArray());
    Form1->ProcEmpfangen("_RUN|2\r\n", Source::Serial);
    // No events have been processed yet, so the note on the first failure is still waiting. This
    // second run of failures must not add another: one note is shown below.
    QVERIFY(receiveOnFullDisk("_RUN|3\r\n_RUN|4\r\n"));
    Form1->ProcEmpfangen("_RUN|5\r\n", Source::Serial);
    QCoreApplication::processEvents();
    QCOMPARE(Form7->Shown.size(), 1);
    QVERIFY(receiveOnFullDisk("_RUN|6\r\n"));
    QCoreApplication::processEvents();

    // Only the lines received without the limit are there, and the header stands before "_RUN|2"
    // because the file was empty again by then.
    const QString expected = "Datum;Uhrzeit;Daten;\r\n" + RecordLinePattern("_RUN|2") + RecordLinePattern("_RUN|5");
    const QString record = QString::fromLatin1(FileBytesOrMissing(Answer));
    QVERIFY2(QRegularExpression("^" + expected + "$").match(record).hasMatch(), qPrintable(record));
    QCOMPARE(Form7->Shown.size(), 2);
    for (const TForm7::ShownMessage &shown : Form7->Shown)
        QCOMPARE(shown.Text,
                 "THE COMMANDMESSAGES COULD NOT BE WRITTEN TO THE FILE:\n" + Answer + u'\n' + qt_error_string(EFBIG));
}

void DebugConsoleTest::recordFolderIsOpened()
{
    QList<QUrl> &opened = Link->Windows.Opened;
    Form19->Button6->click();
    Form1->ChartDataDir = Folder->filePath("charts");
    Form19->Button6->click(); // not there yet
    QVERIFY(QDir().mkdir(Form1->ChartDataDir));
    Form19->Button6->click();
    Answer = Folder->filePath("record.csv");
    Form19->CheckBox16->setChecked(true);
    Form19->Button6->click(); // the record is not written yet
    Form19->ProcDatensatzAnlegen("_RUN|1");
    Form19->Button6->click();
    const auto url = [](const QString &folder) { return QUrl::fromLocalFile(QDir(folder).absolutePath()); };
    // One entry for each click: the data folder, the same again while the chart folder does not
    // exist, then the chart folder, the same again while the record is unwritten, and last the
    // record's own folder.
    QCOMPARE(opened, (QList<QUrl>{url(Form1->DataDir), url(Form1->DataDir), url(Form1->ChartDataDir),
                                  url(Form1->ChartDataDir), url(Folder->path())}));
}

void DebugConsoleTest::settingsNeverLoadedAreNotWritten()
{
    const QString path = Form1->InternDir + "registration.ini";
    const QByteArray stored = "[DebugIntern]\r\nBefehl1=get,sys,run\r\nIntervall1=00:00:05\r\n";
    WriteBytes(path, stored);
    // The edit makes the window differ from the file. If closing wrote settings that were never
    // loaded, Befehl1 would be overwritten.
    Row(1).Command->setEditText("get,sys,info");
    bool canClose = true;
    Form1->FormCloseQuery(canClose);
    QCOMPARE(FileBytesOrMissing(path), stored);
}

void DebugConsoleTest::settingsLoadAndSave()
{
    MakeLink("en_US");
    const QString path = Form1->InternDir + "registration.ini";
    QByteArray stored = "[SETTING]\r\nPORT=ETHERNET\r\n[DebugIntern]\r\nFormLeft=40\r\nFormTop=30\r\nFormWidth=950\r\n"
                        "FormHeight=500\r\nBefehl1=get,sys,run\r\nBefehl2=get,sys,info [all]\r\nIntervall1=00:00:05\r\n"
                        "Intervall2=20:00:00\r\nIntervall3=5 Uhr\r\nZwangspause=200\r\n";
    // Each row gets its own minutes and seconds, 00:03:01 for row 4 up to 00:09:07 for row 10, so
    // that swapped rows or fields would show.
    for (int row = 4; row <= 10; ++row)
        stored += QString("Intervall%1=00:%2:%3\r\n")
                      .arg(row)
                      .arg(row - 1, 2, 10, QChar(u'0'))
                      .arg(row - 3, 2, 10, QChar(u'0'))
                      .toLatin1();
    WriteBytes(path, stored);

    Form1->Button108Click();
    QCOMPARE(Form19->DebugSettingsLoaded, quint8(1));
    // A stored size below the window's limits is taken as it stands.
    QCOMPARE(Form19->geometry(), QRect(40, 30, 950, 500));
    QCOMPARE(Row(1).Command->currentText(), QString("get,sys,run"));
    QCOMPARE(Row(2).Command->currentText(), QString("get,sys,info"));
    QCOMPARE(Row(1).Interval->time(), QTime(0, 0, 5));
    QCOMPARE(Row(2).Interval->time(), QTime(20, 0, 0));
    // "5 Uhr" is not a time, so the row gets 00:00:00 and the rows after it are still read.
    QCOMPARE(Row(3).Interval->time(), QTime(0, 0, 0));
    for (int row = 4; row <= 10; ++row)
        QCOMPARE(Row(row).Interval->time(), QTime(0, row - 1, row - 3));
    QCOMPARE(Form19->SpinBox1->value(), 200);
    const QStringList items = ComboItems(Row(10).Command);
    QVERIFY(items.contains("get,sys,info [controller information: article and serial number, firmware, hardware, "
                           "controller number]"));
    // Each line of the delivered list is a command, a blank and its description.
    const QRegularExpression listLine("^[gs]et,(sys|owb|owd),[a-z0-9]+,?[0-9,]* [[(].+[])]$",
                                      QRegularExpression::CaseInsensitiveOption);
    for (const QString &item : items)
        QVERIFY2(listLine.match(item).hasMatch(), qPrintable(item));

    // An afternoon time under the 12-hour locale: the file must still get 13:00:00, as stored
    // times do not follow the display format.
    Row(3).Interval->setTime(QTime(13, 0, 0));
    Row(4).Command->setEditText("get,owb,count");
    Form19->SpinBox1->setValue(0);
    Form19->close();
    const QString written = QString::fromLatin1(FileBytesOrMissing(path));
    // The line end is part of the search, since "FormTop=30" alone would also be found in
    // "FormTop=300". PORT belongs to another section and must survive the save.
    for (const QString &line : QStringList{"PORT=ETHERNET", "Befehl1=get,sys,run", "Befehl4=get,owb,count",
                                           "Intervall3=13:00:00", "Intervall2=20:00:00", "Intervall10=00:09:07",
                                           "Zwangspause=0", "FormLeft=40", "FormTop=30", "FormHeight=500"})
        QVERIFY2(written.contains(line + QString("\r\n")), qPrintable(line));
}

// The macro supplies main with the application object that the widgets need. The moc file is
// included because the test class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(DebugConsoleTest)
#include "debug_console_test.moc"
