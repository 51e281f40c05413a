#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// A stand-in for the controller, for the tests and the simulator. It listens for the workbench over TCP and UDP
// (on 127.0.0.2 unless told otherwise: 127.0.0.1 would switch the workbench into relay mode) and on a
// pseudo-terminal, answers command lines from its reply table and MODBUS read requests, and logs everything it
// receives with the monotonic time of arrival.
class FakeController : public QObject
{
    Q_OBJECT
public:
    enum class Transport { Tcp, Udp, Serial };

    struct Command
    {
        Transport Via;
        QString Text; // without its line end
        qint64 AtMs;  // steady clock
    };

    struct ModbusRequest
    {
        Transport Via;
        quint8 Unit;
        quint16 FirstRegister;
        quint16 RegisterCount;
        qint64 AtMs;
    };

    // How one command is treated; the default answers at once.
    struct Behaviour
    {
        int DelayMs = 0;     // the reply leaves this much later
        bool Drop = false;   // no reply at all
        bool Refuse = false; // the controller's error reply in place of the table's
        int SplitAt = -1;    // the reply's first SplitAt bytes, the rest SplitPauseMs later
        int SplitPauseMs = 0;
        bool Close = false; // the TCP connection is closed after the reply
    };

    explicit FakeController(QObject *parent = nullptr);
    ~FakeController() override;

    // TCP and UDP on one port; 0 takes any free port.
    bool Listen(quint16 port = 0, const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.2")));
    quint16 Port() const { return ListenPort; }
    // New TCP connections are refused while on; open ones stay.
    void RefuseConnections(bool on);

    // A pseudo-terminal whose other end (PtyPath) the workbench opens as its serial port; 19200 8N1, raw.
    bool OpenPty();
    QString PtyPath() const { return PtyName; }
    // Closing the controller's end removes the path, as a pulled adapter does.
    void ClosePty();

    // Reply lines per command (sent with CR LF each); a command found nowhere gets no reply.
    QMap<QString, QStringList> Replies;
    // Asked first; a value overrides the table.
    std::function<std::optional<QStringList>(const QString &command)> ComputedReply;
    QMap<QString, Behaviour> Behaviours;
    // The bytes that answer a read request of a unit; the default holds 17 registers of unit x 100 + index.
    std::function<QByteArray(quint8 unit)> ModbusReply;

    QList<Command> Log;
    QList<ModbusRequest> ModbusLog;
    // Every byte as it arrived, per transport; for UDP also each datagram.
    QByteArray Received(Transport via) const { return Raw.value(via); }
    QList<QByteArray> Datagrams;
    int TcpConnections() const { return Connections.size(); }

    // Unsolicited bytes to the TCP connections, the last UDP sender or the pseudo-terminal.
    void Send(Transport via, const QByteArray &bytes);
    // Closes every TCP connection.
    void Disconnect();

    // A read response: header for the unit, function 3, byte count and data.
    static QByteArray ModbusResponse(quint8 unit, const QByteArray &data);
    static QByteArray DefaultModbusData(quint8 unit);

private:
    struct Peer
    {
        Transport Via;
        QPointer<QTcpSocket> Socket;
        QHostAddress Address;
        quint16 Port = 0;
    };

    void AcceptConnections();
    void ReadTcp(QTcpSocket *socket);
    void ReadUdp();
    void ReadPty();
    // Takes the complete commands and MODBUS frames off the front of a stream.
    void ConsumeStream(QByteArray &pending, const Peer &peer);
    void Answer(const QString &command, const Peer &peer);
    void AnswerModbus(const QByteArray &frame, const Peer &peer);
    void Deliver(const QByteArray &bytes, const Peer &peer, const Behaviour &behaviour);
    void Write(const QByteArray &bytes, const Peer &peer);
    static qint64 NowMs();

    QTcpServer *Server;
    QUdpSocket *Udp;
    QHostAddress ListenAddress;
    quint16 ListenPort = 0;
    QHash<QTcpSocket *, QByteArray> Connections;
    QByteArray PtyPending;
    QHostAddress LastUdpAddress;
    quint16 LastUdpPort = 0;
    QMap<Transport, QByteArray> Raw;
    int PtyMaster = -1;
    int PtySlave = -1;
    QString PtyName;
    QSocketNotifier *PtyNotifier = nullptr;
};
