/*
 * Runs the main window's firmware check against a small web server on the loopback address and
 * compares the indicator, the stored newest version and the requests that arrived. A test scripts
 * the answer for a path, calls Button46Click and then waits for Text94, because the result comes
 * in only while the event loop runs. Client and server share that loop, so a blocking wait would
 * stop both. Successful checks must replace the stored version; failed ones must leave it
 * untouched.
 */
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "firmware_version_rows.h"
#include "link/shapes.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

const QByteArray CheckPath = "/velantor/check_fw.php";
constexpr quint32 Green = 0xFF00FF00;
constexpr quint32 Grey = 0xFFC0C0C0;

// Content-Length is taken from the body, so the client can tell when the answer is complete. Extra
// headers must bring their own line end, because the blank line that closes the head follows them
// directly.
QByteArray Response(const QByteArray &statusLine, const QByteArray &body, const QByteArray &extraHeaders = {})
{
    return "HTTP/1.1 " + statusLine +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// A web server on this computer that answers each path as scripted (a path without an answer gets none: the
// connection stays silent), closes the connection after the answer unless the path is held open, and keeps the
// head of every request it received.
class ScriptedWebServer : public QObject
{
public:
    ScriptedWebServer()
    {
        connect(&Server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so they are fetched until none
            // is left.
            while (QTcpSocket *socket = Server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this] { ++Closed; });
            }
        });
    }

    // No port is named, so the system picks a free one; Url gives a usable address only after this
    // has succeeded.
    bool Listen() { return Server.listen(QHostAddress::LocalHost); }
    QString Url(const QByteArray &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Server.serverPort()).arg(QString::fromLatin1(path));
    }

    QHash<QByteArray, QByteArray> Answers;
    QSet<QByteArray> HeldOpen;
    QList<QByteArray> Requests;
    int Closed = 0; // connections ended, by either side

private:
    void Read(QTcpSocket *socket)
    {
        // A request may arrive in several pieces, so the bytes are gathered for each socket until
        // the blank line that ends the head is there.
        QByteArray &pending = Pending[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = pending.left(end);
        Requests << head;
        // In "GET /slow HTTP/1.1" the second word is the path; a head without spaces gives an
        // empty one.
        const QByteArray path = head.split(' ').value(1);
        // A path that is not in the table and one scripted with an empty answer look the same
        // here: the request is recorded and nothing is sent.
        if (const QByteArray answer = Answers.value(path); !answer.isEmpty()) {
            socket->write(answer);
            // disconnectFromHost closes only after the written bytes have gone out, so the answer
            // is not cut short.
            if (!HeldOpen.contains(path))
                socket->disconnectFromHost();
        }
    }

    QTcpServer Server;
    QHash<QTcpSocket *, QByteArray> Pending;
};

// The colon is part of the comparison, so "Accept" does not match "Accept-Encoding". Splitting at
// the line feed leaves a carriage return at the end of each line, which trimmed() removes. A
// missing header gives an empty value.
QByteArray Header(const QByteArray &head, const QByteArray &name)
{
    for (const QByteArray &line : head.split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

} // namespace

class FirmwareCheckTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;
    ScriptedWebServer *Web = nullptr;

private slots:
    // Qt Test calls this before each data row, so windows, request list and Closed count start
    // afresh every time. The server must listen before its address is taken, as the port is not
    // known earlier.
    void init()
    {
        Windows = new TestWindows;
        Web = new ScriptedWebServer;
        QVERIFY(Web->Listen());
        Form1->FirmwareCheckUrl = Web->Url(CheckPath);
    }
    void cleanup()
    {
        delete Web;
        delete Windows;
    }

    void request();
    void versions_data();
    void versions();
    void failures_data();
    void failures();
    void laterCheckReplacesEarlier();
    void longAnswers_data();
    void longAnswers();
};

void FirmwareCheckTest::request()
{
    Web->Answers[CheckPath] = Response("200 OK", "V1.24_38");
    Form1->Button46Click();
    // The window goes on while the answer is on its way.
    QCOMPARE(Form1->Text94->text(), QString());
    QTRY_COMPARE(Form1->Text94->text(), QString("ONLINE"));

    // One click must lead to exactly one request.
    QCOMPARE(Web->Requests.size(), 1);
    const QByteArray head = Web->Requests[0];
    QVERIFY(head.startsWith("GET " + CheckPath + " HTTP/1.1\r\n"));
    QCOMPARE(Header(head, "User-Agent"),
             QByteArray("Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.0; Acoo Browser; GTB5; Mozilla/4.0 "
                        "(compatible; MSIE 6.0; Windows NT 5.1; SV1) ; Maxthon; InfoPath.1; .NET CLR 3.5.30729; "
                        ".NET CLR 3.0.30618)"));
    QCOMPARE(Header(head, "Accept"), QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
}

void FirmwareCheckTest::versions_data()
{
    AddFirmwareVersionRows();
}

void FirmwareCheckTest::versions()
{
    QFETCH(QString, text);
    QFETCH(int, major);
    QFETCH(int, build);
    Web->Answers[CheckPath] = Response("200 OK", text.toUtf8());

    Form1->Button46Click();
    QTRY_COMPARE(Form1->Text94->text(), QString("ONLINE"));
    QCOMPARE(Form1->Circle18->Fill(), Green);
    // The row's text is sent untrimmed, but the version must be kept without the blanks around it.
    QCOMPARE(Form1->NewestFirmwareText, text.trimmed());
    QCOMPARE(Form1->NewestFirmwareMajor, major);
    QCOMPARE(Form1->NewestFirmwareBuild, build);
}

void FirmwareCheckTest::failures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("answer"); // empty: the server stays silent
    QTest::addColumn<int>("requests");      // that reach the server

    // Higher than the version the test stores beforehand, so an answer wrongly accepted would show
    // in the compared fields.
    const QByteArray newer = "V9.99_99";
    QTest::newRow("error status") << QString() << Response("404 Not Found", newer) << 1;
    QTest::newRow("server error") << QString() << Response("500 Internal Server Error", newer) << 1;
    QTest::newRow("redirect not followed") << QString() << Response("302 Found", {}, "Location: /elsewhere\r\n") << 1;
    QTest::newRow("silence") << QString() << QByteArray() << 1;
    QTest::newRow("refused") << "http://127.0.0.1:1/velantor/check_fw.php" << QByteArray() << 0;
    QTest::newRow("not a web address") << "file:///etc/hostname" << QByteArray() << 0;
    QTest::newRow("no address") << "" << QByteArray() << 0;
}

void FirmwareCheckTest::failures()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, answer);
    QFETCH(int, requests);
    // A null url keeps the scripted server's address from init. The row "no address" holds an
    // empty text that is not null, so it does replace the address.
    if (!url.isNull())
        Form1->FirmwareCheckUrl = url;
    Web->Answers[CheckPath] = answer;
    // Followed, the redirect would find a newer firmware.
    Web->Answers["/elsewhere"] = Response("200 OK", "V9.99_99");
    // The silent server is given up on after the read time-out; shortened so the test need not wait 2 s.
    Form1->IdHTTP2->ReadTimeoutMs = 300;
    // Stands for the result of an earlier check, which a failed one must not overwrite.
    Form1->NewestFirmwareText = "V1.18_38";
    Form1->NewestFirmwareMajor = 118;
    Form1->NewestFirmwareBuild = 38;

    Form1->Button46Click();
    QTRY_COMPARE(Form1->Text94->text(), QString("OFFLINE"));
    QCOMPARE(Form1->Circle18->Fill(), Grey);
    // A followed redirect would make this 2, while the rows with an unusable or refused address
    // expect 0.
    QCOMPARE(Web->Requests.size(), requests);
    QCOMPARE(Form1->NewestFirmwareText, QString("V1.18_38"));
    QCOMPARE(Form1->NewestFirmwareMajor, 118);
    QCOMPARE(Form1->NewestFirmwareBuild, 38);
}

void FirmwareCheckTest::laterCheckReplacesEarlier()
{
    Web->Answers["/slow"] = QByteArray(); // silent
    Web->Answers[CheckPath] = Response("200 OK", "V1.24_38");
    // Shorter than the 500 ms wait at the end, so the first check's time-out would fall within the
    // test if it were still pending.
    Form1->IdHTTP2->ReadTimeoutMs = 300;
    Form1->FirmwareCheckUrl = Web->Url("/slow");
    Form1->Button46Click();
    // The first check must have reached the server before the second starts; otherwise nothing
    // would be there to replace.
    QTRY_COMPARE(Web->Requests.size(), 1);

    Form1->FirmwareCheckUrl = Web->Url(CheckPath);
    Form1->Button46Click();
    QTRY_COMPARE(Form1->Text94->text(), QString("ONLINE"));
    // The first check, given up on, must not turn the indicator back.
    QTest::qWait(500);
    QCOMPARE(Form1->Text94->text(), QString("ONLINE"));
    QCOMPARE(Form1->NewestFirmwareBuild, 38);
}

void FirmwareCheckTest::longAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("heldOpen");  // the server neither ends the answer nor the connection
    QTest::addColumn<QString>("newest"); // empty: no answer

    const qsizetype limit = 64 * 1024;
    const QByteArray version = "V9.99_99";
    // The limit counts the body alone: 8 bytes of version and 65528 spaces make 65536, and the
    // next row adds one byte.
    const QByteArray padded = version + QByteArray(limit - version.size(), ' ');
    QTest::newRow("at the limit") << Response("200 OK", padded) << false << "V9.99_99";
    QTest::newRow("just over the limit") << Response("200 OK", padded + ' ') << false << "";
    // Only the version is sent here, so the refusal has to come from the declared length.
    QTest::newRow("declared far over the limit")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1500000000\r\n\r\n" + version) << true << "";
    // Without a declared length the 131072 bytes must be noticed as too many while they are read.
    QTest::newRow("undeclared, over the limit")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + padded + padded) << true << "";
}

// The answer is a version line: a longer one is not read on, and counts as no answer.
void FirmwareCheckTest::longAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, heldOpen);
    QFETCH(QString, newest);
    Web->Answers[CheckPath] = answer;
    // A held-open path is never closed by the server, so the Closed count at the end must come
    // from the workbench's side.
    if (heldOpen)
        Web->HeldOpen << CheckPath;
    // Only the limit can end an answer that the server holds open.
    Form1->IdHTTP2->ReadTimeoutMs = 0;
    Form1->NewestFirmwareText = "V1.18_38";

    Form1->Button46Click();
    // Waits for either result first, so a wrong one fails at once with its text instead of using
    // up the waiting time.
    QTRY_VERIFY(!Form1->Text94->text().isEmpty());
    QCOMPARE(Form1->Text94->text(), QString(newest.isEmpty() ? "OFFLINE" : "ONLINE"));
    QCOMPARE(Form1->NewestFirmwareText, newest.isEmpty() ? QString("V1.18_38") : newest);
    // The workbench gave up on the connection itself.
    QTRY_COMPARE(Web->Closed, 1);
}

QTEST_MAIN(FirmwareCheckTest)
#include "firmware_check_test.moc"
