#include <QCoreApplication>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <cstring>
#include <memory>
#include <net/if.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ftp_test_server.h"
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

// The child's network, which only it sees: the loopback interface up, and a resolv.conf that names a name server on
// it, asked 5 times for 30 s each.
bool SetUpNameServerNetwork()
{
    QTemporaryDir folder;
    QFile resolvConf(folder.filePath("resolv.conf"));
    if (!resolvConf.open(QIODevice::WriteOnly) ||
        resolvConf.write("nameserver 127.0.0.1\noptions timeout:30 attempts:5\n") < 0 || !resolvConf.flush())
        return false;
    // The mount keeps the file's content when its folder is removed on return.
    if (mount(resolvConf.fileName().toLocal8Bit().constData(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
        return false;
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(control, SIOCGIFFLAGS, &loopback) == 0;
    loopback.ifr_flags |= IFF_UP;
    up = up && ioctl(control, SIOCSIFFLAGS, &loopback) == 0;
    close(control);
    return up;
}

// The child: a session is closed while its host name is being looked up, and its window is deleted as at the
// program's end. This program is the name server: it takes the query and never answers. Returns the exit code.
int CloseDuringLookup(const QByteArray &protocol)
{
    if (!SetUpNameServerNetwork())
        return 2;
    QUdpSocket nameServer;
    if (!nameServer.bind(QHostAddress::LocalHost, 53))
        return 3;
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
        return 4;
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
    void closedAfterTheLastByte_data();
    void closedAfterTheLastByte();
};

void CurlSessionTest::endsDuringNameLookup_data()
{
    QTest::addColumn<QByteArray>("protocol");
    QTest::newRow("FTP") << QByteArray("ftp");
    QTest::newRow("mail") << QByteArray("smtp");
}

// A session closed during the lookup of its host name holds the program's end no longer than the cancel's grace,
// although the lookup goes on for minutes. The lookup asks the name servers of resolv.conf on port 53: the child runs
// in a user, a mount and a network namespace of its own, where it is that name server.
void CurlSessionTest::endsDuringNameLookup()
{
    QFETCH(QByteArray, protocol);
    const QStringList namespaces{"--user", "--map-root-user", "--net", "--mount"};
    if (QProcess::execute("unshare", namespaces + QStringList{"true"}) != 0)
        QSKIP("this system makes no namespaces for an unprivileged user");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(LookupChild, protocol);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start("unshare", namespaces + QStringList{QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(Wait));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void CurlSessionTest::closedAfterTheLastByte_data()
{
    QTest::addColumn<bool>("existing"); // a file was at the target before
    QTest::addColumn<bool>("closed");
    QTest::newRow("new file, closed") << false << true;
    QTest::newRow("existing file, closed") << true << true;
    QTest::newRow("new file, not closed") << false << false;
    QTest::newRow("existing file, not closed") << true << false;
}

// A session closed when its download's last byte is in and the result still waits for the window's thread leaves
// nothing at the target, and an existing file there as it was; its result is not delivered. Not closed, the file is
// put in place and reported.
void CurlSessionTest::closedAfterTheLastByte()
{
    QFETCH(bool, existing);
    QFETCH(bool, closed);
    QTemporaryDir serverRoot;
    const QByteArray firmware = RandomBytes(200000);
    WriteBytes(serverRoot.filePath("fw.bin1"), firmware);
    FtpTestServer server(serverRoot.path(), User, Password);
    QVERIFY(server.Port() != 0);
    QTemporaryDir local;
    const QString target = local.filePath("fw.bin1");
    const QByteArray before = "an earlier download";
    if (existing)
        WriteBytes(target, before);

    QObject window;
    auto *session = new FtpConnection({.Host = "127.0.0.1",
                                       .Port = server.Port(),
                                       .User = User,
                                       .Password = Password,
                                       .Passive = true,
                                       .AllowPlainFtp = true},
                                      {}, &window);
    session->Run<CURLcode>([](FtpClient &client) { return client.Login(); }, [](const CURLcode &) {});
    std::optional<FtpDownload> delivered;
    session->Download("/fw.bin1", target, [&delivered](const FtpDownload &download) { delivered = download; });
    // Jobs run in order: this one runs once the download's has ended, while this thread takes no result.
    QSemaphore downloadEnded;
    curl_off_t received = -1;
    session->Run<int>(
        [&downloadEnded, &received](FtpClient &client) {
            curl_easy_getinfo(client.Session().Easy(), CURLINFO_SIZE_DOWNLOAD_T, &received);
            downloadEnded.release();
            return 0;
        },
        [](const int &) {});
    QVERIFY(downloadEnded.tryAcquire(1, Wait));
    QCOMPARE(received, firmware.size());

    if (closed) {
        session->Close();
        QTRY_VERIFY_WITH_TIMEOUT(window.findChildren<CurlWorker *>().isEmpty(), Wait);
        QVERIFY(!delivered);
        QCOMPARE(FileBytesOrMissing(target), existing ? before : QByteArray("<missing>"));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(delivered.has_value(), Wait);
        QVERIFY(delivered->Done());
        QCOMPARE(FileBytesOrMissing(target), firmware);
    }
    // Nothing of the download is left beside the target.
    QCOMPARE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).size(), existing || !closed ? 1 : 0);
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
