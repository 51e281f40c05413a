/*
 * Drives MODBUS polling through the real windows against a fake controller, and once against a
 * libmodbus server. A test marks units in the shared table and starts a cycle; the request goes
 * out over the open link, and ticks of the fixture take in the answer, which becomes a memo line
 * and leads to the next unit. The controller's request log shows what was really asked, the memo
 * and chart show what was accepted. The link has to be open before a cycle starts, and a fresh
 * fixture for each row keeps the global forms from carrying state over.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <arpa/inet.h>
#include <atomic>
#include <modbus.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "chart_lines.h"
#include "control_text.h"
#include "link/interface_page.h"
#include "link/modbus_frame.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"
#include "link_fixture.h"
#include "recording/chart_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

using Transport = FakeController::Transport;
Q_DECLARE_METATYPE(FakeController::Transport)

namespace {

// The memo holds lines without their end, so the closing carriage return of the data line is cut
// off here.
QString ShownLine(quint8 unit, const QByteArray &data)
{
    return ModbusDataLine(unit, data).chopped(1);
}

// The table is indexed by the unit number itself. Earlier marks are cleared first, so the list
// given is the whole set to poll, and an empty list leaves nothing marked. The index is not
// checked here: a unit must lie within the table.
void MarkUnits(std::initializer_list<int> units)
{
    Form1->ModbusUnitTable.fill(0);
    for (const int unit : units)
        Form1->ModbusUnitTable[size_t(unit)] = 1;
}

// The search for a marked unit goes upwards from ModbusUnit, so it is set back to 1 before the
// send. The empty text with 1 as second argument starts polling; text commands in these tests pass
// 0.
void StartPollCycle()
{
    Form1->ModbusUnit = 1;
    Form1->TcpUdpRsClient1Senden({}, 1);
}

// Units in the order their requests reached the controller, with repeats kept, so a unit asked
// twice shows up twice.
QList<int> PolledUnits(const FakeController &controller)
{
    QList<int> units;
    for (const FakeController::ModbusRequest &request : controller.ModbusLog)
        units.append(request.Unit);
    return units;
}

// A libmodbus TCP server on 127.0.0.2 serving one client; register r holds r x 7.
class LibmodbusServer
{
public:
    // Port 0 lets the system pick a free port, which is read back from the socket afterwards. The
    // 3100 holding registers cover the highest one asked for, 30 * 100 + 16 = 3016. The thread
    // starts last, when everything it uses has been set.
    LibmodbusServer()
        : Context(modbus_new_tcp("127.0.0.2", 0))
        , Mapping(modbus_mapping_new(0, 0, 3100, 0))
    {
        for (int r = 0; r < 3100; ++r)
            Mapping->tab_registers[r] = quint16(r * 7);
        Listener = modbus_tcp_listen(Context, 1);
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ::getsockname(Listener, reinterpret_cast<sockaddr *>(&address), &size);
        // If listening failed, the address is still all zero and Port stays 0, which the test
        // checks before it connects.
        Port = ntohs(address.sin_port);
        Worker = std::thread([this] { Serve(); });
    }
    ~LibmodbusServer()
    {
        // Ends the wait for a client that never came and the serving of one that is still there.
        ::shutdown(Listener, SHUT_RDWR);
        if (const int client = Client; client >= 0)
            ::shutdown(client, SHUT_RDWR);
        // The worker uses the context and the registers until it returns, so it is joined before
        // either is freed.
        Worker.join();
        ::close(Listener);
        modbus_mapping_free(Mapping);
        modbus_free(Context);
    }

    quint16 Port = 0;

private:
    void Serve()
    {
        // The accept call takes the socket by pointer; a copy keeps Listener as it is for the
        // destructor.
        int listener = Listener;
        if (modbus_tcp_accept(Context, &listener) < 0)
            return;
        // After the accept the context's socket is the client's connection. It is published so
        // that the destructor can shut it down and wake the blocked receive.
        Client = modbus_get_socket(Context);
        uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
        for (;;) {
            // A positive length is a request to answer, 0 means nothing to answer and the loop
            // goes on, and a negative value, as after a closed connection, ends the serving.
            const int length = modbus_receive(Context, query);
            if (length > 0)
                modbus_reply(Context, query, length, Mapping);
            else if (length < 0)
                break;
        }
        modbus_close(Context);
    }

    modbus_t *Context;
    modbus_mapping_t *Mapping;
    int Listener = -1;
    // Atomic because the worker writes it while the destructor reads it on the test's thread; -1
    // means that no client has been accepted.
    std::atomic<int> Client = -1;
    std::thread Worker;
};

} // namespace

class ModbusPollingTest : public QObject
{
    Q_OBJECT

    LinkFixture *Link = nullptr;

private slots:
    // QtTest calls this before each data row as well, so each row has its own controller, log and
    // memo.
    void init() { Link = new LinkFixture; }
    void cleanup() { delete Link; }

    void pollCycleAsksMarkedUnitsInTurn_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::addColumn<int>("modeAfterCycle");
        // Over TCP the mode stays on after the last unit until something else ends it; on the
        // serial line it is already off.
        QTest::newRow("TCP") << Transport::Tcp << 1;
        QTest::newRow("serial") << Transport::Serial << 0;
    }
    void pollCycleAsksMarkedUnitsInTurn()
    {
        QFETCH(Transport, via);
        QFETCH(int, modeAfterCycle);
        FakeController &controller = Link->Controller;
        QVERIFY(Link->Open(via));
        MarkUnits({2, 5, 30});

        StartPollCycle();
        QVERIFY(Link->TickUntil([] { return LinkFixture::MemoLines().size() == 3; }));
        QCOMPARE(PolledUnits(controller), (QList<int>{2, 5, 30}));
        // Comparing the raw bytes also proves that nothing was sent between or after the three
        // requests.
        QCOMPARE(controller.Received(via), ModbusReadRequest(2) + ModbusReadRequest(5) + ModbusReadRequest(30));
        QCOMPARE(controller.ModbusLog[2].FirstRegister, quint16(3000));
        QCOMPARE(controller.ModbusLog[2].RegisterCount, quint16(17));
        QCOMPARE(Link->MemoLines(), (QStringList{ShownLine(2, FakeController::DefaultModbusData(2)),
                                                 ShownLine(5, FakeController::DefaultModbusData(5)),
                                                 ShownLine(30, FakeController::DefaultModbusData(30))}));
        QCOMPARE(int(Form1->ModbusMode), modeAfterCycle);

        // A text command afterwards is answered as text again.
        Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
        // Checked before any tick: sending the text ends the mode by itself, not the arrival of
        // its answer.
        QCOMPARE(Form1->ModbusMode, quint8(0));
        QVERIFY(Link->TickUntil([] { return LinkFixture::MemoLines().size() == 4; }));
        QCOMPARE(Link->MemoLines().last(), QString("_RUN|1"));
    }

    void nothingToPoll()
    {
        QVERIFY(Link->ConnectTcp());
        MarkUnits({});
        StartPollCycle();
        // With no unit marked the search runs past 30 and stops at 31, the value that stands for a
        // finished cycle.
        QCOMPARE(Form1->ModbusUnit, quint8(31));
        QCOMPARE(Form1->ModbusMode, quint8(0));

        // UDP has no MODBUS path.
        QVERIFY(Link->OpenUdp());
        MarkUnits({2});
        StartPollCycle();
        // Gives a datagram time to arrive, so that the empty logs below do not merely come from
        // looking too early.
        QTest::qWait(50);
        QVERIFY(Link->Controller.ModbusLog.isEmpty());
        QVERIFY(Link->Controller.Received(Transport::Udp).isEmpty());
    }

    void responseTable_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("nextUnit"); // 0: nothing is asked

        const QByteArray data34 = FakeController::DefaultModbusData(2);
        const QByteArray valid = FakeController::ModbusResponse(2, data34);
        for (const Transport via : {Transport::Tcp, Transport::Serial}) {
            const char *name = via == Transport::Tcp ? "TCP" : "serial";
            // A valid answer moves on to unit 5, and an invalid one makes unit 2 be asked again.
            // An answer from another unit counts as none, so nothing further is asked.
            QTest::addRow("%s 34 bytes", name) << via << valid << 5;
            QTest::addRow("%s short", name) << via << valid.chopped(1) << 2;
            QTest::addRow("%s other unit", name) << via << FakeController::ModbusResponse(3, data34) << 0;
            // Two bytes more than the usual 34 make 36, one above the 35 that the frame check
            // accepts.
            QTest::addRow("%s byte count too large", name)
                << via << FakeController::ModbusResponse(2, data34 + "ab") << 2;
        }
    }
    void responseTable()
    {
        QFETCH(Transport, via);
        QFETCH(QByteArray, response);
        QFETCH(int, nextUnit);
        FakeController &controller = Link->Controller;
        bool answered = false;
        // The first answer is the row's; a repeated request gets a proper one.
        controller.ModbusReply = [&](quint8 unit) {
            // The exchange returns the old value, so first is true on the first call only.
            const bool first = !std::exchange(answered, true);
            return first ? response : FakeController::ModbusResponse(unit, FakeController::DefaultModbusData(unit));
        };
        QVERIFY(Link->Open(via));
        MarkUnits({2, 5});

        StartPollCycle();
        QTRY_COMPARE(controller.ModbusLog.size(), 1);
        if (nextUnit == 0) {
            // Five rounds of 80 ms with a tick each, about 400 ms, in which neither a repeated
            // request nor a memo line may appear.
            for (int i = 0; i < 5; ++i) {
                QTest::qWait(80);
                Link->Tick();
            }
            QCOMPARE(controller.ModbusLog.size(), 1);
            QVERIFY(Link->MemoLines().isEmpty());
            return;
        }
        QVERIFY(Link->TickUntil([&] { return controller.ModbusLog.size() >= 2; }));
        QCOMPARE(int(controller.ModbusLog[1].Unit), nextUnit);
        // Only a valid response becomes a line.
        QVERIFY(Link->TickUntil([] { return !LinkFixture::MemoLines().isEmpty(); }));
        // Holds for the repeated rows as well: the rejected answer leaves no line, so the first
        // one comes from unit 2's second, proper answer.
        QCOMPARE(Link->MemoLines().first(), ShownLine(2, FakeController::DefaultModbusData(2)));
    }

    // A header for unit 7 with more than 100 bytes behind it once read as unit 12's answer, charted under OWD12.
    void answerIsTakenOnlyForTheUnitAsked()
    {
        FakeController &controller = Link->Controller;
        bool answered = false;
        controller.ModbusReply = [&](quint8 unit) {
            if (std::exchange(answered, true))
                return FakeController::ModbusResponse(unit, FakeController::DefaultModbusData(unit));
            return QByteArray::fromHex("00000000002507") + QByteArray(100, 'x') + QByteArray::fromHex("0c030401020304");
        };
        Form16->show();
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
        SetLine(1, "OWD12", "");
        SetLine(2, "OWD7", "");
        QVERIFY(Link->ConnectTcp());
        MarkUnits({7});

        StartPollCycle();
        QVERIFY(Link->TickUntil([] { return Form16->ChartLineValue[2] != ChartIntake::NoValue; }));
        QCOMPARE(Form16->ChartLineValue[2], 700);
        // Unit 7 appears twice because its first answer was rejected and the request repeated.
        QCOMPARE(PolledUnits(controller), (QList<int>{7, 7}));
        QCOMPARE(Form16->ChartLineValue[1], ChartIntake::NoValue);
        QCOMPARE(Form16->Series[0]->Count(), 0);
        QCOMPARE(Link->MemoLines(), QStringList{ShownLine(7, FakeController::DefaultModbusData(7))});
    }

    // UDP has no MODBUS path: the box does not stay ticked there with nothing polled.
    void modbusBoxNeedsTcpOrSerial_data()
    {
        QTest::addColumn<Transport>("via");
        QTest::addColumn<bool>("polled");
        QTest::newRow("TCP") << Transport::Tcp << true;
        QTest::newRow("serial, with UDP chosen for the network") << Transport::Serial << true;
        QTest::newRow("UDP") << Transport::Udp << false;
    }
    void modbusBoxNeedsTcpOrSerial()
    {
        QFETCH(Transport, via);
        QFETCH(bool, polled);
        // UDP is chosen for the network before the link is opened, so the serial row shows that
        // the open link decides, not this choice.
        Link->ChooseNetwork(true);
        QVERIFY(Link->Open(via));
        Form16->show();
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
        SetLine(1, "OWD2", "");
        Form16->SpinBox1->setValue(2);
        Form16->CheckBox14->setChecked(true);
        Form16->ModbusTick = 0;
        // The timer's handler is called directly, so sixty ticks pass without waiting for real
        // time.
        for (int tick = 0; tick < 60; ++tick)
            Form16->Timer1Timer();

        QCOMPARE(Form16->CheckBox14->isChecked(), polled);
        if (polled) {
            QVERIFY(Form7->Shown.isEmpty());
            QVERIFY(Link->TickUntil([] { return Form16->ChartLineValue[1] != ChartIntake::NoValue; }));
            QCOMPARE(PolledUnits(Link->Controller).first(), 2);
        } else {
            // The list holds exactly one message although the handler ran sixty times: the box is
            // unticked with the first one.
            QCOMPARE(ShownMessages(), QStringList{"INFORMATION: MODBUS POLLING NEEDS TCP OR THE SERIAL LINE."});
            QVERIFY(Link->Controller.ModbusLog.isEmpty());
        }
    }

    void modbusModeEndsWithPollingTextAndNewLinks()
    {
        Form16->CheckBox14->setChecked(true);
        // The mode is set by hand before each step, so that unticking the box, a TCP connect, a
        // serial open and a text command each have to clear it on their own.
        Form1->ModbusMode = 1;
        Form16->CheckBox14->setChecked(false);
        QCOMPARE(Form1->ModbusMode, quint8(0));

        Form1->ModbusMode = 1;
        QVERIFY(Link->ConnectTcp());
        QCOMPARE(Form1->ModbusMode, quint8(0));

        Form1->ModbusMode = 1;
        QVERIFY(Link->OpenSerial(Link->Controller.PtyPath()));
        QCOMPARE(Form1->ModbusMode, quint8(0));
        Form1->ModbusMode = 1;
        Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
        QCOMPARE(Form1->ModbusMode, quint8(0));
        QVERIFY(Link->TickUntil([] { return !LinkFixture::MemoLines().isEmpty(); }));
        QCOMPARE(Link->MemoLines(), QStringList{"_RUN|1"});
    }

    void libmodbusServerAsPeer()
    {
        LibmodbusServer server;
        QVERIFY(server.Port != 0);
        InterfacePage *page = Form1->TabItem11;
        page->Edit1->setText("127.0.0.2");
        Form1->TcpConnect("127.0.0.2", server.Port);
        QVERIFY(Form1->IdTCPClient1->Connected());
        MarkUnits({2, 30});

        StartPollCycle();
        QVERIFY(Link->TickUntil([] { return LinkFixture::MemoLines().size() == 2; }));
        // Registers go out high byte first. Unit 2 starts at register 200, which holds 1400, so
        // its line begins with 5,120 (5 * 256 + 120).
        const auto expected = [](quint8 unit) {
            QByteArray data;
            for (int r = unit * 100; r < unit * 100 + 17; ++r)
                data.append(char((r * 7) >> 8)).append(char((r * 7) & 0xFF));
            return ShownLine(unit, data);
        };
        QCOMPARE(Link->MemoLines(), (QStringList{expected(2), expected(30)}));
        // Disconnecting ends the server's receive, so its thread can finish before the server is
        // destroyed.
        Form1->TcpDisconnect();
    }
};

// These tests need an application object for their windows, timers and event loop, unlike the
// frame tests, which run without one.
QTEST_MAIN(ModbusPollingTest)
#include "modbus_polling_test.moc"
