#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <memory>

#include "services/ftp_connection.h"
#include "services/smtp_client.h"
#include "test_files.h"

namespace {

// Set, to "ftp" or "smtp", in the copy of this program that runs in namespaces of its own (see endsDuringNameLookup).
constexpr char LookupChild[] = "CURL_SESSION_TEST_LOOKUP";
// A host name that only the name server can answer.
const QString UnknownHost = "update.velantor.test";
const QString User = "fwdownload";
const QString Password = "Q7rT2xLm9Vb4Kp8Z";
constexpr int Wait = 30000;

// The child: a session is closed while its host name is being looked up, and its window is deleted as at the
// program's end. This program is the name server: it takes the query and never answers. Returns the exit code.
int CloseDuringLookup(const QByteArray &protocol)
{
    QUdpSocket nameServer;
    if (!nameServer.bind(QHostAddress::LocalHost, 53))
        return 2;
    auto window = std::make_unique<QObject>();
    CurlWorker *session = nullptr;
    if (protocol == "ftp") {
        auto *ftp =
            new FtpConnection({.Host = UnknownHost, .Port = 21, .User = User, .Password = Password}, {}, window.get());
        ftp->Run<CURLcode>([](FtpClient &client) { return client.Login(); }, [](const CURLcode &) {});
        session = ftp;
    } else {
        auto *smtp = new SmtpClient(window.get());
        smtp->Send({.Host = UnknownHost, .Port = 25, .User = User, .Password = Password},
                   {"a@velantor.test", "b@velantor.test", "Subject: -\r\n\r\n-\r\n"}, [](CURLcode) {});
        session = smtp;
    }
    // The query has come: the lookup is under way.
    if (!nameServer.waitForReadyRead(Wait))
        return 3;
    session->Close();
    window.reset();
    return 0;
}

} // namespace

class CurlSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void endsDuringNameLookup_data();
    void endsDuringNameLookup();
};

void CurlSessionTest::endsDuringNameLookup_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::newRow("FTP") << QByteArray("ftp");
    QTest::newRow("mail") << QByteArray("smtp");
}

// A session closed during the lookup of its host name holds the program's end no longer than the cancel's grace,
// although the lookup goes on for minutes. The lookup asks the name servers of resolv.conf on port 53: the child runs
// in a mount and a network namespace of its own, with a resolv.conf that names itself and waits 5 times 30 s.
void CurlSessionTest::endsDuringNameLookup()
{
    QFETCH(QByteArray, protocol);
    const QStringList namespaces{"--user", "--map-root-user", "--net", "--mount"};
    if (QProcess::execute("unshare", namespaces + QStringList{"true"}) != 0)
        QSKIP("this system makes no namespaces for an unprivileged user");
    QTemporaryDir folder;
    const QString resolvConf = folder.filePath("resolv.conf");
    WriteBytes(resolvConf, "nameserver 127.0.0.1\noptions timeout:30 attempts:5\n");

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(LookupChild, protocol);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start("unshare", namespaces + QStringList{"sh", "-c",
                                                    "mount --bind \"$1\" /etc/resolv.conf && ip link set lo up && "
                                                    "exec \"$2\"",
                                                    "sh", resolvConf, QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(Wait));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(LookupChild))
        return CloseDuringLookup(qgetenv(LookupChild));
    CurlSessionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "curl_session_test.moc"
