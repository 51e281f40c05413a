#include <QCheckBox>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "link/clock.h"
#include "link/command_memo.h"
#include "link/control_state.h"
#include "link/regional.h"
#include "link/shapes.h"
#include "link/tcp_client.h"
#include "link_fixture.h"
#include "recording/debug_console_window.h"
#include "workbench/data_debug_page.h"
#include "workbench/list_rows.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/windows.h"

using Source = TForm1::LineSource;
using Transport = FakeController::Transport;

namespace {

QStringList ConsoleLines()
{
    const QString text = Form19->Memo2->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// How many of the stream's lines "_V|0", "_V|1", ... the command memo shows.
int StreamLinesShown()
{
    const QStringList lines = LinkFixture::MemoLines();
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (line->startsWith("_V|"))
            return line->mid(3).toInt() + 1;
    }
    return 0;
}

// What a misbehaving peer sends: value lines, random bytes, a 100 kB line without line end and long lines (few
// lines for much text, so that working off what was kept stays quick), a round at a time.
QByteArray FloodRound(QRandomGenerator &random)
{
    QByteArray round;
    for (int i = 0; i < 50; ++i)
        round += "_OWD3|2150\r\n";
    for (int i = 0; i < 4096; ++i)
        round += char(random.bounded(256));
    round += "\r\n" + QByteArray(100 * 1024, 'A');
    for (int i = 0; i < 20; ++i)
        round += "\r\n" + QByteArray(4000, 'B');
    return round + "\r\n";
}

QString Lines(int first, int count)
{
    QString text;
    for (int i = first; i < first + count; ++i)
        text += QStringLiteral("_L|%1\r\n").arg(i);
    return text;
}

} // namespace

class ReceivePathTest : public QObject
{
    Q_OBJECT

    LinkFixture *Link = nullptr;
    DataDebugPage *Page = nullptr;

private slots:
    void init()
    {
        Link = new LinkFixture;
        Page = Form1->TabItem8;
    }
    void cleanup() { delete Link; }

    void showCommandsEchoesTheLastCommandOnce()
    {
        Page->CheckBox3->setChecked(true);
        Form1->LastSentCommand = "get,sys,run";
        Form1->ProcEmpfangen("_RUN|1\r\n_RUN|1\r\n", Source::Serial);
        QCOMPARE(Link->MemoLines(), (QStringList{">>> get,sys,run", "_RUN|1", "_RUN|1"}));
        QVERIFY(Form1->LastSentCommand.isEmpty());
        QCOMPARE(Tag(Page->Circle16), 10);
        QCOMPARE(Tag(Form19->Circle16), 10);
    }

    void stopScreenOutputKeepsTheConsoleGoing()
    {
        Page->CheckBox5->setChecked(true);
        Page->CheckBox3->setChecked(true);
        Form1->LastSentCommand = "get,sys,run";
        Form1->ProcEmpfangen("_RUN|1\r\n", Source::Serial);
        QVERIFY(Link->MemoLines().isEmpty());
        QCOMPARE(Form1->LastSentCommand, QString("get,sys,run"));
        QCOMPARE(Tag(Page->Circle16), 0);
        QCOMPARE(ConsoleLines(), QStringList{"_RUN|1"});
        QCOMPARE(Tag(Form19->Circle16), 10);
    }

    void memoShowsPrintableTextWithTimestamp()
    {
        const auto stamped = [](const QString &line) {
            return PrintableText(Regional::LongTime(QTime::currentTime()) + ' ' +
                                 Regional::ShortDate(QDate::currentDate()) + ' ' + line);
        };
        Page->CheckBox2->setChecked(true);
        const QString before = stamped("_NAME|Kche1");
        Form1->ProcEmpfangen("_NAME|K\u00fcche\t1\r\n", Source::Serial);
        const QString after = stamped("_NAME|Kche1");
        const QStringList lines = Link->MemoLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0] == before || lines[0] == after, qPrintable(lines[0]));
        QCOMPARE(ConsoleLines(), QStringList{"_NAME|Kche1"});
    }

    void separationLineAfterTheTrimmedBatch()
    {
        Page->CheckBox6->setChecked(true);
        Form19->CheckBox14->setChecked(true);
        Form1->ProcEmpfangen(Lines(0, 300), Source::Serial);
        Form1->ProcEmpfangen(Lines(300, 300), Source::Serial);
        for (const QStringList &lines : {Link->MemoLines(), ConsoleLines()}) {
            QCOMPARE(lines.size(), 501);
            QCOMPARE(lines.first(), QString("_L|101")); // the first batch's separation line was trimmed with it
            QCOMPARE(lines[499], QString("_L|599"));
            QCOMPARE(lines.last(), QString("---"));
        }
        // A batch without lines adds no separation line; the trim still runs.
        Form1->ProcEmpfangen("\r\n", Source::Serial);
        QCOMPARE(Link->MemoLines().size(), 500);
        QCOMPARE(Link->MemoLines().last(), QString("---"));
    }

    // A memo in view is moved to its end; one out of view opens at its end.
    void memosShowTheEndOfTheBatch()
    {
        Form1->show();
        Form1->TabControl1->setCurrentWidget(Page);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->ProcEmpfangen(Lines(0, 300), Source::Serial);
        QVERIFY(Page->Memo2->isVisible());
        QVERIFY(!Form19->Memo2->isVisible());
        Form19->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form19));
        for (CommandMemo *memo : {Page->Memo2, Form19->Memo2})
            QVERIFY(memo->ShowsLine(memo->LineCount() - 1));
    }

    void onlyCurrentDataShowsTheLastBatch()
    {
        Page->CheckBox4->setChecked(true);
        Page->CheckBox6->setChecked(true);
        Form1->ProcEmpfangen("_A|1\r\n", Source::Serial);
        Form1->ProcEmpfangen("_B|2\r\n", Source::Serial);
        QCOMPARE(Link->MemoLines(), QStringList{"_B|2"});
        QCOMPARE(ConsoleLines(), (QStringList{"_A|1", "_B|2"}));
    }

    void completeTcpLinesGoOnTheUnfinishedOneWaits()
    {
        QVERIFY(Link->ConnectTcp());
        // A long idle link must not make the next unfinished reply look stale.
        for (int i = 0; i < 10; ++i)
            Link->Tick();
        Link->Controller.Send(Transport::Tcp, "abc\r\nde");
        QTRY_VERIFY(Form1->IdTCPClient1->bytesAvailable() > 0);
        Link->Tick();
        QCOMPARE(Link->MemoLines(), QStringList{"abc"});
        for (int i = 0; i < 4; ++i)
            Link->Tick();
        QCOMPARE(Form1->ReceiveBuffer, QString("de"));

        Link->Controller.Send(Transport::Tcp, "f\r\n");
        QVERIFY(Link->TickUntil([] { return LinkFixture::MemoLines().size() == 2; }));
        QCOMPARE(Link->MemoLines(), (QStringList{"abc", "def"}));
    }

    void staleTcpTailIsDroppedWhole_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("complete lines kept") << QByteArray("abc\r\nde") << QStringList{"abc", "f"};
        QTest::newRow("no line end at all") << QByteArray("abcdefgh") << QStringList{"f"};
    }
    void staleTcpTailIsDroppedWhole()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        QVERIFY(Link->ConnectTcp());
        Link->Controller.Send(Transport::Tcp, text);
        QTRY_VERIFY(Form1->IdTCPClient1->bytesAvailable() > 0);
        for (int i = 0; i < 6; ++i)
            Link->Tick();
        QVERIFY(Form1->ReceiveBuffer.isEmpty());
        Link->Controller.Send(Transport::Tcp, "f\r\n");
        QVERIFY(Link->TickUntil([&] { return LinkFixture::MemoLines().size() == lines.size(); }));
        QCOMPARE(Link->MemoLines(), lines);
    }

    // A controller that sends a line every 10 ms never pauses long enough for the quiet rules; its lines are
    // delivered all the same, at the latest two ticks after they were sent.
    void steadyStreamIsNeverStarved_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::newRow("TCP") << Transport::Tcp;
        QTest::newRow("UDP") << Transport::Udp;
    }
    void steadyStreamIsNeverStarved()
    {
        QFETCH(Transport, via);
        QVERIFY(Link->OpenToAnswer(via));
        int sent = 0;
        QTimer stream;
        connect(&stream, &QTimer::timeout, this,
                [&] { Link->Controller.Send(via, QStringLiteral("_V|%1\r\n").arg(sent++).toLatin1()); });
        // The quiet rules look at when text came, so here the clock runs in real time.
        Clock::Install(nullptr);
        stream.start(10);
        QList<int> sentBefore;
        QList<int> shown;
        for (int tick = 0; tick < 15; ++tick) {
            QTest::qWait(100);
            sentBefore << sent;
            Form1->Timer2Timer();
            shown << StreamLinesShown();
        }
        stream.stop();
        Clock::Install(&Link->Windows.Time);
        for (int tick = 2; tick < shown.size(); ++tick)
            QVERIFY2(shown[tick] >= sentBefore[tick - 2],
                     qPrintable(QStringLiteral("tick %1: %2 of %3 lines shown").arg(tick).arg(shown[tick]).arg(sent)));
    }

    // The lines that a batch has no time left for wait for the next tick, whatever the transport.
    void batchTimeLimitCarriesTheRestOver_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::newRow("TCP") << Transport::Tcp;
        QTest::newRow("UDP") << Transport::Udp;
        QTest::newRow("serial") << Transport::Serial;
    }
    void batchTimeLimitCarriesTheRestOver()
    {
        QFETCH(Transport, via);
        QVERIFY(Link->OpenToAnswer(via));
        Form1->ReceiveBudgetMs = 0; // one line per batch
        Link->Controller.Send(via, "_A|1\r\n_B|2\r\n_C|3\r\n");
        QVERIFY(Link->TickUntil([] { return !LinkFixture::MemoLines().isEmpty(); }));
        QCOMPARE(Link->MemoLines(), QStringList{"_A|1"});
        Link->Tick();
        QCOMPARE(Link->MemoLines(), (QStringList{"_A|1", "_B|2"}));
        Link->Tick();
        QCOMPARE(Link->MemoLines(), (QStringList{"_A|1", "_B|2", "_C|3"}));
    }

    // A peer that sends far more than can be shown: what waits stays bounded, the oldest text is dropped and
    // reported once, overlong lines arrive cut, and the link goes on normally afterwards.
    void floodKeepsWhatWaitsBounded()
    {
        QVERIFY(Link->ConnectTcp());
        Form1->ReceiveBudgetMs = 0; // the flood outruns the delivery
        QRandomGenerator random(24);
        for (int round = 0; round < 40; ++round)
            Link->Controller.Send(Transport::Tcp, FloodRound(random));
        Link->Controller.Send(Transport::Tcp, "\r\n_END|1\r\n");
        qsizetype mostWaiting = 0;
        // At least 30 ticks, and on a loaded machine as many more as the flood needs to arrive and overflow.
        for (int tick = 0; tick < 30 || (Form1->ReceiveDroppedChars == 0 && tick < 2000); ++tick) {
            QTest::qWait(5);
            Link->Tick();
            mostWaiting = qMax(mostWaiting, Form1->ReceivedWaiting());
        }
        QVERIFY2(mostWaiting <= LineSplitter::MaxWaiting + LineSplitter::MaxLineLength,
                 qPrintable(QString::number(mostWaiting)));
        QVERIFY(Form1->ReceiveDroppedChars > 0);
        QVERIFY(Link->MemoLines().filter("RECEIVE OVERFLOW").isEmpty()); // not while the flood is being worked off

        Form1->ReceiveBudgetMs = 60000;
        QVERIFY(Link->TickUntil([] { return !LinkFixture::MemoLines().filter("RECEIVE OVERFLOW").isEmpty(); }));
        const QStringList lines = Link->MemoLines();
        QCOMPARE(
            lines.filter("RECEIVE OVERFLOW"),
            QStringList{
                QStringLiteral("RECEIVE OVERFLOW: %1 RECEIVED CHARACTERS DROPPED").arg(Form1->ReceiveDroppedChars)});
        QVERIFY(lines.contains("_END|1"));
        QVERIFY(lines.contains(QString(LineSplitter::MaxLineLength, u'A') + LineSplitter::CutMark));
        QCOMPARE(Form1->ReceivedWaiting(), 0);

        Link->Controller.Send(Transport::Tcp, "_RUN|1\r\n");
        QVERIFY(Link->TickUntil([] { return LinkFixture::MemoLines().last() == "_RUN|1"; }));
        for (int tick = 0; tick < 15; ++tick)
            Link->Tick();
        QCOMPARE(Link->MemoLines().filter("RECEIVE OVERFLOW").size(), 1);
    }

    // Reply bytes are Windows-1252 on every transport, as commands go out: 0x80 to 0x9F are the characters that
    // Windows-1252 puts there, and the five bytes it leaves undefined the control characters of their value.
    void replyBytesAreWindows1252_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::newRow("TCP") << Transport::Tcp;
        QTest::newRow("UDP") << Transport::Udp;
        QTest::newRow("serial") << Transport::Serial;
    }
    void replyBytesAreWindows1252()
    {
        QFETCH(Transport, via);
        QVERIFY(Link->OpenToAnswer(via));
        // A row of the list shows 60 characters: the 32 bytes go in two names.
        QByteArray first;
        QByteArray second;
        for (int byte = 0x80; byte <= 0x8F; ++byte) {
            first += char(byte);
            second += char(byte + 0x10);
        }
        Link->Controller.Send(via, "LST|_OWD1|28FF000000000001|0|11340|K\xFC"
                                   "che \x84Nord\x93 \x96 \x80\r\n"
                                   "LST|_OWD2|28FF000000000002|0|11340|" +
                                       first + "\r\nLST|_OWD3|28FF000000000003|0|11340|" + second + "\r\n");
        QListWidget *list = Form1->TabItem4->ListBox1;
        QVERIFY(Link->TickUntil([list] { return list->count() == 3; }));
        QCOMPARE(ListRows(list), (QStringList{QString::fromUtf8("_OWD1  28FF000000000001  0  11340  Küche „Nord“ – €"),
                                              QString::fromUtf8("_OWD2  28FF000000000002  0  11340  "
                                                                "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"),
                                              QString::fromUtf8("_OWD3  28FF000000000003  0  11340  "
                                                                "\u0090‘’“”•–—˜™š›œ\u009DžŸ")}));
    }

    void newConnectionStartsClean_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::newRow("TCP") << Transport::Tcp;
        QTest::newRow("UDP") << Transport::Udp;
    }
    void newConnectionStartsClean()
    {
        QFETCH(Transport, via);
        const bool tcp = via == Transport::Tcp;
        QVERIFY(Link->OpenToAnswer(via));
        // The first line is delivered, the unfinished second one must not be completed by the next link.
        Link->Controller.Send(via, "_RUN|1\r\n_SER\n");
        QVERIFY(Link->TickUntil([] { return LinkFixture::MemoLines().size() == 1; }));

        if (tcp) {
            Form1->TcpDisconnect();
            QTRY_COMPARE(Link->Controller.TcpConnections(), 0);
            QVERIFY(Link->ConnectTcp());
        } else {
            Form1->UdpDisconnect();
            QVERIFY(Link->OpenUdp());
        }
        Link->Controller.Send(via, "IAL|5\r\n");
        QVERIFY(Link->TickUntil([] { return LinkFixture::MemoLines().size() == 2; }));
        QCOMPARE(Link->MemoLines().last(), QString("IAL|5"));
    }
};

QTEST_MAIN(ReceivePathTest)
#include "receive_path_test.moc"
