/*
 * Checks how the service accounts are loaded from a folder: a missing file is created as a
 * template, an existing one is read, and both end up closed to group and others. Each test has a
 * temporary folder of its own and asks FilePath for the file's name, so it looks where Load does.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "services/service_accounts.h"

namespace {

// Masks a file's mode: the result is empty when neither group nor others may read or write. Owner
// read and write plus ReadOther, for example, leaves ReadOther and fails the comparison.
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;

} // namespace

class ServiceAccountsTest : public QObject
{
    Q_OBJECT

private slots:
    // A first start leaves a file to fill in that nobody else can read, and no account counts as set.
    void missingFileBecomesOwnerOnlyTemplate()
    {
        QTemporaryDir dir;
        const ServiceAccounts accounts = ServiceAccounts::Load(dir.path());
        const QString path = ServiceAccounts::FilePath(dir.path());
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile::permissions(path) & kOthers, QFileDevice::Permissions());
        QVERIFY(!accounts.FirmwareFtp.IsSet());
        QVERIFY(!accounts.UpdateFtp.IsSet());
        QVERIFY(!accounts.Mail.IsSet());
        // The ports have defaults even while the accounts do not count as set.
        QCOMPARE(accounts.Mail.Port, 587);
        QCOMPARE(accounts.FirmwareFtp.Port, 21);
        QVERIFY(!accounts.UpdateFtp.Passive);
        QVERIFY(!accounts.FirmwareFtp.AllowPlainFtp);
    }

    // A file written by hand with the usual mode is narrowed, and its values are read.
    void readsValuesAndNarrowsMode()
    {
        QTemporaryDir dir;
        const QString path = ServiceAccounts::FilePath(dir.path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[FirmwareDownload]\r\nHost=ftp.test\r\nUser=fw\r\nPassword=secret1\r\nPassive=1\r\n"
                   "AllowPlainFtp=1\r\n[ProgramUpdate]\r\nAllowPlainFtp=1\r\n"
                   "[SupportMail]\r\nServer=smtp.test\r\nPort=2525\r\nUser=a@b.test\r\nPassword=pw\r\n"
                   "SupportMailbox=help@b.test\r\nCaFile=/tmp/ca.pem\r\n");
        // Closing flushes the buffered text, so that Load finds the whole file.
        file.close();
        // Set explicitly, since the mode of a new file depends on the umask; ReadOther is the bit
        // that Load has to remove.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));

        const ServiceAccounts accounts = ServiceAccounts::Load(dir.path());
        QCOMPARE(QFile::permissions(path) & kOthers, QFileDevice::Permissions());
        QVERIFY(accounts.FirmwareFtp.IsSet());
        QCOMPARE(accounts.FirmwareFtp.Password, QStringLiteral("secret1"));
        QVERIFY(accounts.FirmwareFtp.Passive);
        QVERIFY(accounts.FirmwareFtp.AllowPlainFtp);
        // Its section holds no host, user or password.
        QVERIFY(!accounts.UpdateFtp.IsSet());
        // The update's files are run: plain FTP is never allowed for it.
        QVERIFY(!accounts.UpdateFtp.AllowPlainFtp);
        QCOMPARE(accounts.Mail.Host, QStringLiteral("smtp.test"));
        // The file's value replaces the default of 587.
        QCOMPARE(accounts.Mail.Port, 2525);
        QCOMPARE(accounts.Mail.CaFile, QStringLiteral("/tmp/ca.pem"));
        QCOMPARE(accounts.SupportMailbox, QStringLiteral("help@b.test"));
    }
};

// Needs no display: the test runs with a core application.
QTEST_GUILESS_MAIN(ServiceAccountsTest)
#include "service_accounts_test.moc"
