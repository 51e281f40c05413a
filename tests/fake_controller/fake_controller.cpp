/*
 * Input from TCP, UDP and the pseudo-terminal goes through the same steps: Answer picks the reply
 * lines for a command, Deliver applies drop, delay, split and close, and Write sends the bytes.
 * TCP and serial data are streams, so ConsumeStream cuts them into commands and keeps an
 * incomplete rest for the next read, while a UDP datagram is one whole command. A Peer carries the
 * way back to the sender through all steps, delayed ones included. Reading and delays depend on Qt
 * signals and timers, so nothing is answered unless an event loop runs.
 */
#include "fake_controller.h"

#include <QNetworkDatagram>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <chrono>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int ModbusRequestSize = 12;

// The size is tested first, so the indexes stay in range. Bytes 2 and 3 are the protocol id, zero
// for MODBUS, and byte 7 is the function code, 3 for reading registers.
bool IsModbusRequest(const QByteArray &bytes)
{
    return bytes.size() >= ModbusRequestSize && bytes[2] == 0 && bytes[3] == 0 && bytes[7] == 3;
}

// High byte first: 0x01 0xC8 gives 456. Without the casts to quint8 a signed char 0xC8 would be
// negative and fill the high byte with ones.
quint16 Word(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes[at]) << 8 | quint8(bytes[at + 1]));
}

} // namespace

FakeController::FakeController(QObject *parent)
    : QObject(parent)
    , Server(new QTcpServer(this))
    , Udp(new QUdpSocket(this))
{
    Replies.insert(QStringLiteral("get,sys,run"), {QStringLiteral("_RUN|1")});
    // AnswerModbus calls this without a check, so a replacement must be callable; an empty
    // function would throw.
    ModbusReply = [](quint8 unit) { return ModbusResponse(unit, DefaultModbusData(unit)); };
    connect(Server, &QTcpServer::newConnection, this, &FakeController::AcceptConnections);
    connect(Udp, &QUdpSocket::readyRead, this, &FakeController::ReadUdp);
}

FakeController::~FakeController()
{
    ClosePty();
}

bool FakeController::Listen(quint16 port, const QHostAddress &address)
{
    // A free TCP port may be taken for UDP; then another one is tried.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!Server->listen(address, port))
            return false;
        // RefuseConnections reopens this address and port later, so the real number is kept, not
        // the 0 that may have been asked for.
        ListenAddress = address;
        ListenPort = Server->serverPort();
        // The workbench listens on the same port number on all addresses of this computer.
        if (Udp->bind(address, ListenPort, QAbstractSocket::ReuseAddressHint))
            return true;
        // The TCP side is given up too, so a failed attempt leaves nothing listening. Only port 0
        // gets another number in the next round; a port the caller named is tried once.
        Server->close();
        if (port != 0)
            return false;
    }
    return false;
}

void FakeController::RefuseConnections(bool on)
{
    // Closing the listening port is what refuses: a paused server would still complete the handshake.
    if (on)
        Server->close();
    else if (!Server->isListening())
        Server->listen(ListenAddress, ListenPort);
}

void FakeController::AcceptConnections()
{
    while (QTcpSocket *socket = Server->nextPendingConnection()) {
        Connections.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadTcp(socket); });
        // The socket is still emitting this signal, so it is deleted later. A delayed reply holds
        // it by QPointer, which is null from then on.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            Connections.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeController::ReadTcp(QTcpSocket *socket)
{
    const QByteArray bytes = socket->readAll();
    Raw[Transport::Tcp] += bytes;
    auto it = Connections.find(socket);
    if (it == Connections.end())
        return;
    it.value() += bytes;
    // The work is done on a copy, because an answer can disconnect the socket and so remove its
    // entry while ConsumeStream still holds a reference.
    QByteArray pending = it.value();
    ConsumeStream(pending, {Transport::Tcp, socket, {}, 0});
    // Answering may have closed the connection.
    it = Connections.find(socket);
    if (it != Connections.end())
        it.value() = pending;
}

void FakeController::ReadUdp()
{
    while (Udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = Udp->receiveDatagram();
        const QByteArray bytes = datagram.data();
        Raw[Transport::Udp] += bytes;
        Datagrams.append(bytes);
        LastUdpAddress = datagram.senderAddress();
        LastUdpPort = quint16(datagram.senderPort());
        // The CR is optional here, as the datagram itself marks the end. Nothing is carried over
        // to the next one, and MODBUS frames are not looked for.
        QByteArray text = bytes;
        if (text.endsWith('\r'))
            text.chop(1);
        Answer(QString::fromLatin1(text), {Transport::Udp, {}, LastUdpAddress, LastUdpPort});
    }
}

void FakeController::ReadPty()
{
    char buffer[512];
    // The master is non-blocking, so a read with nothing waiting returns at once. Input beyond 512
    // bytes stays queued and activates the notifier again.
    const ssize_t count = ::read(PtyMaster, buffer, sizeof buffer);
    if (count <= 0)
        return;
    const QByteArray bytes(buffer, int(count));
    Raw[Transport::Serial] += bytes;
    PtyPending += bytes;
    ConsumeStream(PtyPending, {Transport::Serial, {}, {}, 0});
}

void FakeController::ConsumeStream(QByteArray &pending, const Peer &peer)
{
    while (!pending.isEmpty()) {
        // A zero first byte selects MODBUS. It is the high byte of the transaction id, so requests
        // are recognised with ids below 256.
        if (pending.startsWith('\0')) {
            if (pending.size() < ModbusRequestSize)
                return;
            const QByteArray frame = pending.left(ModbusRequestSize);
            // The frame leaves the stream before it is checked: one that is no read request is
            // skipped unanswered and cannot hold up what follows.
            pending.remove(0, ModbusRequestSize);
            if (IsModbusRequest(frame))
                AnswerModbus(frame, peer);
            continue;
        }
        const qsizetype end = pending.indexOf('\r');
        if (end < 0)
            return;
        QString command = QString::fromLatin1(pending.left(end));
        pending.remove(0, end + 1);
        if (pending.startsWith('\n'))
            pending.remove(0, 1);
        // When the LF of the previous line end arrives in a later read than its CR, it stands at
        // the front of this command.
        command.remove(u'\n');
        Answer(command, peer);
    }
}

void FakeController::Answer(const QString &command, const Peer &peer)
{
    // Logged before any behaviour applies, so dropped and refused commands appear too.
    Log.append({peer.Via, command, NowMs()});
    const Behaviour behaviour = Behaviours.value(command);
    // ComputedReply comes before the table, and Refuse replaces the result of both. It is called
    // even for a refused command, so a state change it makes still happens.
    std::optional<QStringList> lines = ComputedReply ? ComputedReply(command) : std::nullopt;
    if (!lines && Replies.contains(command))
        lines = Replies.value(command);
    if (behaviour.Refuse)
        lines = QStringList{QStringLiteral("_ERR|1")}; // subcommand not defined
    // Without a reply only Close has an effect. An empty list differs from nullopt in that it
    // keeps the table from being asked.
    if (!lines) {
        if (behaviour.Close)
            Deliver({}, peer, behaviour);
        return;
    }
    QByteArray bytes;
    for (const QString &line : *lines)
        bytes += line.toLatin1() + "\r\n";
    Deliver(bytes, peer, behaviour);
}

void FakeController::AnswerModbus(const QByteArray &frame, const Peer &peer)
{
    const auto unit = quint8(frame[6]);
    // The requested register range is only logged; the reply depends on the unit alone.
    ModbusLog.append({peer.Via, unit, Word(frame, 8), Word(frame, 10), NowMs()});
    Deliver(ModbusReply(unit), peer, {});
}

void FakeController::Deliver(const QByteArray &bytes, const Peer &peer, const Behaviour &behaviour)
{
    // Drop also leaves the connection open, whatever Close says.
    if (behaviour.Drop)
        return;
    // Everything is captured by value, since this may run from the timer after Deliver has
    // returned.
    const auto send = [this, bytes, peer, behaviour] {
        // With SplitAt 3, "_RUN|1" leaves as "_RU" and later "N|1" with the line end. A position
        // past the end leaves an empty rest, which Write skips.
        if (behaviour.SplitAt >= 0) {
            Write(bytes.left(behaviour.SplitAt), peer);
            QTimer::singleShot(behaviour.SplitPauseMs, this,
                               [this, rest = bytes.mid(behaviour.SplitAt), peer] { Write(rest, peer); });
        } else {
            Write(bytes, peer);
        }
        if (behaviour.Close && peer.Socket)
            peer.Socket->disconnectFromHost();
    };
    if (behaviour.DelayMs > 0)
        QTimer::singleShot(behaviour.DelayMs, this, send);
    else
        send();
}

void FakeController::Write(const QByteArray &bytes, const Peer &peer)
{
    if (bytes.isEmpty())
        return;
    switch (peer.Via) {
    case Transport::Tcp:
        if (peer.Socket) {
            peer.Socket->write(bytes);
            peer.Socket->flush();
        }
        break;
    case Transport::Udp:
        Udp->writeDatagram(bytes, peer.Address, peer.Port);
        break;
    case Transport::Serial:
        // A delayed reply may come due after ClosePty, when the descriptor is -1.
        if (PtyMaster >= 0 && ::write(PtyMaster, bytes.constData(), size_t(bytes.size())) < 0)
            qWarning("fake controller: writing to the pseudo-terminal failed");
        break;
    }
}

void FakeController::Send(Transport via, const QByteArray &bytes)
{
    if (via == Transport::Tcp) {
        for (QTcpSocket *socket : Connections.keys())
            Write(bytes, {via, socket, {}, 0});
    } else {
        Write(bytes, {via, {}, LastUdpAddress, LastUdpPort});
    }
}

void FakeController::Disconnect()
{
    // keys() returns a copy, so the loop is not disturbed when a disconnected signal removes an
    // entry from Connections.
    for (QTcpSocket *socket : Connections.keys())
        socket->disconnectFromHost();
}

bool FakeController::OpenPty()
{
    char name[128] = {};
    if (::openpty(&PtyMaster, &PtySlave, name, nullptr, nullptr) != 0)
        return false;
    // Raw mode turns off echo, line editing and CR/LF translation. With echo on, the controller
    // would read its own replies back as commands.
    termios settings{};
    ::tcgetattr(PtySlave, &settings);
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B19200);
    ::cfsetospeed(&settings, B19200);
    ::tcsetattr(PtySlave, TCSANOW, &settings);
    // The controller keeps its own hold on the terminal side, so reading the master never fails while the
    // workbench has the port closed.
    ::fcntl(PtyMaster, F_SETFL, ::fcntl(PtyMaster, F_GETFL) | O_NONBLOCK);
    PtyName = QString::fromLocal8Bit(name);
    PtyNotifier = new QSocketNotifier(PtyMaster, QSocketNotifier::Read, this);
    connect(PtyNotifier, &QSocketNotifier::activated, this, &FakeController::ReadPty);
    return true;
}

void FakeController::ClosePty()
{
    // The notifier goes first, as it must not watch a closed descriptor. Setting both to -1 lets
    // the destructor call this again after an explicit ClosePty.
    delete PtyNotifier;
    PtyNotifier = nullptr;
    for (int *fd : {&PtyMaster, &PtySlave}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

QByteArray FakeController::ModbusResponse(quint8 unit, const QByteArray &data)
{
    // The length counts unit, function and byte count besides the data: 34 data bytes give 37,
    // sent as 0x00 0x25. The byte count is a single byte, so the data may have at most 255.
    const int length = 3 + int(data.size());
    QByteArray response;
    response.append(char(0)).append(char(0)).append(char(0)).append(char(0));
    response.append(char(length >> 8)).append(char(length & 0xFF));
    response.append(char(unit)).append(char(3)).append(char(data.size()));
    return response + data;
}

QByteArray FakeController::DefaultModbusData(quint8 unit)
{
    QByteArray data;
    for (int index = 0; index < 17; ++index) {
        // Unit 3, index 16 gives 316, sent as 0x01 0x3C.
        const int value = unit * 100 + index;
        data.append(char(value >> 8)).append(char(value & 0xFF));
    }
    return data;
}

qint64 FakeController::NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
