/*
 * Drives the HTTP test window from both sides: curl sends requests to the server the window
 * starts, and the window's own buttons send requests to a small recording server or to an openssl
 * server. Everything except curl and openssl shares one thread, so a server answers only while a
 * wait runs the event loop; a blocking wait would stall it. Ports are picked by the system, which
 * is why each test sets the port or the address field before it clicks. Results are read from the
 * window's text fields, its button states and the list of messages shown.
 */
#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "link/http_test_server.h"
#include "link/http_test_window.h"
#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "projects/factory_page.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

// Listening on port 0 lets the system choose an unused port. The listener closes when the function
// returns, so the number can be bound again but is not reserved; use it at once.
quint16 FreeLocalPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

QString LocalUrl(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

// Empty parts are dropped so that an empty log gives an empty list, not a list holding one empty
// string.
QStringList LogLines()
{
    return Form21->Memo3->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

// Runs curl without blocking: the test server answers on this thread.
QByteArray Curl(const QStringList &arguments)
{
    QProcess curl;
    // The proxy option keeps proxy settings of the environment from diverting the loopback
    // request. The limit of 5 seconds lies below the 6 seconds waited next, so curl normally ends
    // by itself.
    curl.start("curl", QStringList{"-s", "-S", "--noproxy", "*", "--max-time", "5"} + arguments);
    // Waits by running the event loop; waitForFinished would block the very thread that has to
    // answer curl.
    if (!QTest::qWaitFor([&] { return curl.state() == QProcess::NotRunning; }, 6000))
        return "curl did not end";
    // Errors go to curl's standard error and are not returned: a failed request reads as an empty
    // answer, so callers need a second check such as the log.
    return curl.readAllStandardOutput();
}

// One HTTP request as it arrived: request line, headers and body.
struct RecordedRequest
{
    QByteArray Method;
    QHash<QByteArray, QByteArray> Headers; // names in lower case
    QByteArray Body;
};

// Records the first request and answers it with "hello"; when Silent, it accepts and never answers.
class RecordingServer : public QTcpServer
{
public:
    explicit RecordingServer(bool silent = false)
        : Silent(silent)
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        });
    }

    // Stays empty until a whole request, body included, has arrived; check it before
    // dereferencing.
    std::optional<RecordedRequest> Request;

private:
    // Runs for each arrival of data and starts over on everything gathered so far, because TCP may
    // deliver one request in several pieces.
    void Read(QTcpSocket *socket)
    {
        Pending += socket->readAll();
        const qsizetype headerEnd = Pending.indexOf("\r\n\r\n");
        // A silent server still drains the socket but leaves it open, so the client sees neither
        // an answer nor a close and must run into its own time-out.
        if (headerEnd < 0 || Silent)
            return;
        RecordedRequest request;
        // Splitting at the line feed leaves a carriage return at the end of lines, which trimmed()
        // removes from the header values.
        const QList<QByteArray> lines = Pending.left(headerEnd).split('\n');
        request.Method = lines[0].split(' ')[0];
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // Only the first colon separates name and value: "Host: localhost:8123" gives "host"
            // and "localhost:8123".
            const qsizetype colon = lines[i].indexOf(':');
            request.Headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A request without this header, such as a plain GET, counts as having no body and is
        // complete at the blank line.
        const qsizetype length = request.Headers.value("content-length", "0").toLongLong();
        // The 4 is the length of the blank-line marker: with headers ending at 100 and a body of
        // 20 bytes, nothing is recorded before 124 bytes are there.
        if (Pending.size() < headerEnd + 4 + length)
            return;
        request.Body = Pending.mid(headerEnd + 4, length);
        Request = request;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
        // Closes only after the answer still waiting in the socket has been written.
        socket->disconnectFromHost();
    }

    bool Silent;
    QByteArray Pending;
};

// True only when all three are enabled, so a false result means at least one is locked.
bool RequestButtonsEnabled()
{
    return Form21->Button1->isEnabled() && Form21->Button2->isEnabled() && Form21->Button3->isEnabled();
}

} // namespace

class HttpTestWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWindows> Windows;

    // The port must be set before the click. A failed QVERIFY in here marks the test as failed but
    // returns only from this helper, so the calling test runs on.
    void StartServer()
    {
        Form21->ServerPort = FreeLocalPort();
        Form21->Button4->click();
        QVERIFY(Form21->IdHTTPServer1->servers().size() == 1);
    }

private slots:
    // Runs before each test and each data row. The German locale is what the expected button text
    // "Server aktivieren" depends on.
    void init() { Windows = std::make_unique<TestWindows>(QLocale(QLocale::German, QLocale::Germany)); }
    // Destroys the old windows before the next init() builds new ones; assigning alone would have
    // both sets alive for a moment.
    void cleanup() { Windows.reset(); }

    void internPageOpensTheWindow()
    {
        QVERIFY(!Form21->isVisible());
        Form1->TabItem18->Button107->click();
        QVERIFY(Form21->isVisible());
        QCOMPARE(Form21->Button2->text(), QString("POST"));
        QCOMPARE(Form21->Button4->text(), QString("Server aktivieren"));
    }

    void serverPortIsASetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<quint16>("port");
        QTest::addColumn<QString>("address");
        QTest::newRow("missing") << QString() << quint16(80) << "http://127.0.0.1/";
        QTest::newRow("set") << "8123" << quint16(8123) << "http://127.0.0.1:8123/";
        // 70000 is above 65535, the highest port. Cut to 16 bits it would become 4464, so
        // expecting 80 shows that the default is taken instead.
        QTest::newRow("out of range") << "70000" << quint16(80) << "http://127.0.0.1/";
    }
    void serverPortIsASetting()
    {
        QFETCH(QString, setting);
        QFETCH(quint16, port);
        QFETCH(QString, address);
        // An empty setting means the key is not written at all, which is the "missing" case.
        if (!setting.isEmpty()) {
            IniFile ini(Form1->InternDir + "registration.ini");
            ini.WriteString("HttpTest", "ServerPort", setting);
            QVERIFY(ini.UpdateFile());
        }
        // Built only after the file has been written, since the setting is looked for in a newly
        // made window.
        const TForm21 window;
        QCOMPARE(window.ServerPort, port);
        QCOMPARE(window.Edit1->text(), address);
    }

    void serverLogsWhatItReceives_data()
    {
        QTest::addColumn<QStringList>("curlArguments");
        QTest::addColumn<QStringList>("log");
        const QStringList json = {"-H", "Content-Type: application/json", "--data", R"({"a":1})"};
        QTest::newRow("GET") << QStringList() << QStringList{"Connect", "GET"};
        QTest::newRow("POST") << QStringList{"-X", "POST"} + json
                              << QStringList{"Connect", "CREATE POST", "DoneWithPostStream", "OTHER"};
        QTest::newRow("PUT") << QStringList{"-X", "PUT"} + json
                             << QStringList{"Connect", "CREATE POST", "DoneWithPostStream", "OTHER"};
        QTest::newRow("DELETE without body") << QStringList{"-X", "DELETE"} << QStringList{"Connect", "OTHER"};
    }
    void serverLogsWhatItReceives()
    {
        QFETCH(QStringList, curlArguments);
        QFETCH(QStringList, log);
        StartServer();
        const QByteArray answer = Curl(curlArguments + QStringList{LocalUrl(Form21->ServerPort)});
        // Only the GET row expects text, a time followed by "Antwort"; the other methods must get
        // an empty body.
        if (log.contains("GET"))
            QVERIFY2(QRegularExpression(R"(^\d\d:\d\d:\d\d Antwort$)").match(QString::fromUtf8(answer)).hasMatch(),
                     answer.constData());
        else
            QVERIFY2(answer.isEmpty(), answer.constData());
        QCOMPARE(LogLines(), log);
    }

    void serverListensOnLoopbackOnly()
    {
        StartServer();
        QCOMPARE(Form21->IdHTTPServer1->servers().first()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
        QTcpSocket other;
        // A different address of the loopback range: a listener bound to all interfaces would
        // accept it, one bound to the single loopback address does not.
        other.connectToHost(QHostAddress("127.0.0.2"), Form21->ServerPort);
        QVERIFY(!other.waitForConnected(1000));
        // A second press changes nothing.
        Form21->Button4->click();
        QCOMPARE(Form21->IdHTTPServer1->servers().size(), 1);
        QVERIFY(LogLines().isEmpty());
    }

    void failedStartIsLoggedWithPortAndReason()
    {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        // The port is held by the listener above for the whole test, so the start has to fail.
        Form21->ServerPort = taken.serverPort();
        Form21->Button4->click();
        QVERIFY(Form21->IdHTTPServer1->servers().isEmpty());
        const QStringList log = LogLines();
        QCOMPARE(log.size(), 1);
        QVERIFY2(log[0].contains(QString("port %1: ").arg(taken.serverPort())) && log[0].contains("address"),
                 qPrintable(log[0]));
    }

    void buttonsSendTheirMethod_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("GET") << "Button1" << QByteArray("GET");
        QTest::newRow("POST") << "Button2" << QByteArray("POST");
        QTest::newRow("PUT") << "Button3" << QByteArray("PUT");
    }
    void buttonsSendTheirMethod()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, method);
        RecordingServer recorder;
        Form21->Edit1->setText(LocalUrl(recorder.serverPort()));
        Form21->findChild<QPushButton *>(button)->click();
        // Checked before any event loop runs, so the request cannot have finished yet.
        QVERIFY(!RequestButtonsEnabled());
        // Runs the event loop, which lets the recorder answer; the buttons coming back mark the
        // end of the request.
        QTRY_VERIFY(RequestButtonsEnabled());

        QVERIFY(recorder.Request);
        const RecordedRequest &request = *recorder.Request;
        QCOMPARE(request.Method, method);
        QVERIFY(request.Headers.value("user-agent").startsWith("Mozilla/4.0 (compatible; MSIE 7.0;"));
        QCOMPARE(request.Headers.value("accept"), QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
        QVERIFY(Form7->Shown.isEmpty());
        if (method == "GET") {
            QCOMPARE(Form21->Memo1->toPlainText(), QString("hello"));
            QVERIFY(request.Body.isEmpty());
            return;
        }
        // The recorder answered "hello" here too, but only GET shows the answer.
        QVERIFY(Form21->Memo1->toPlainText().isEmpty());
        QCOMPARE(request.Headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(request.Body, Form21->Memo2->toPlainText().toUtf8());
        QJsonParseError error;
        const QJsonDocument body = QJsonDocument::fromJson(request.Body, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(body.object().value("serialno").toString(), QString("116012022VV1.0-101"));
        QCOMPARE(body.object().size(), 4);
    }

    // A refused connection fails at once; a server that accepts and never answers after the read time-out.
    void failedRequestShowsItsReason_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("minimumMs");
        QTest::newRow("refused") << false << "refused" << 0;
        QTest::newRow("no answer") << true << "Read timed out." << 1900;
    }
    void failedRequestShowsItsReason()
    {
        QFETCH(bool, listening);
        QFETCH(QString, reason);
        QFETCH(int, minimumMs);
        RecordingServer silent(true);
        // Read before the listener may be closed, because a closed server reports port 0.
        const quint16 port = silent.serverPort();
        if (!listening)
            silent.close();
        Form21->Edit1->setText(LocalUrl(port));
        QElapsedTimer elapsed;
        elapsed.start();
        Form21->Button1->click();
        QTRY_COMPARE_WITH_TIMEOUT(Form7->Shown.size(), 1, 4000);
        // The bounds of 1900 and 3000 ms bracket the read time-out with some slack. The wait above
        // allows 4000 ms, so a late message fails here with its time shown.
        QVERIFY2(elapsed.elapsed() >= minimumMs && elapsed.elapsed() < 3000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(Form7->Shown[0].Caption, QString("WARNING"));
        QVERIFY2(Form7->Shown[0].Text.contains(reason), qPrintable(Form7->Shown[0].Text));
        QVERIFY(RequestButtonsEnabled());
    }

    void selfSignedCertificateIsRefused()
    {
        QTemporaryDir dir;
        QProcess request;
        // The certificate names the loopback address it is served from, so a mismatch of names
        // cannot be the reason for the refusal.
        request.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("cert.pem"), "-subj",
                                  "/CN=127.0.0.1", "-days", "1", "-addext", "subjectAltName=IP:127.0.0.1"});
        QVERIFY(request.waitForFinished(5000) && request.exitCode() == 0);
        QProcess server;
        server.start("openssl", {"s_server", "-accept", "127.0.0.1:0", "-cert", dir.filePath("cert.pem"), "-key",
                                 dir.filePath("key.pem"), "-www"});
        QByteArray output;
        // Port 0 lets openssl choose, so the port is known only from the ACCEPT line it prints
        // once it listens.
        QVERIFY(QTest::qWaitFor([&] {
            output += server.readAllStandardOutput();
            return output.contains("ACCEPT");
        }, 5000));
        const QString port = QRegularExpression(R"(ACCEPT 127\.0\.0\.1:(\d+))").match(QString::fromLatin1(output)).captured(1);

        Form21->Edit1->setText("https://127.0.0.1:" + port + "/");
        Form21->Button1->click();
        QTRY_COMPARE_WITH_TIMEOUT(Form7->Shown.size(), 1, 4000);
        QVERIFY2(Form7->Shown[0].Text.contains("self-signed", Qt::CaseInsensitive), qPrintable(Form7->Shown[0].Text));
        QVERIFY(Form21->Memo1->toPlainText().isEmpty());
        // The server runs until it is killed; waiting for its end lets the process go before its
        // object and the folder with its key are destroyed.
        server.kill();
        server.waitForFinished();
    }
};

QTEST_MAIN(HttpTestWindowTest)
#include "http_test_window_test.moc"
