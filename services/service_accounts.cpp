#include "services/service_accounts.h"

#include <QDir>
#include <QFile>

#include "link/ini_file.h"
#include "link/whole_file.h"

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The keys a user fills in; the host names are the reserved example domain until the real ones are entered.
const char kTemplate[] =
    "[FirmwareDownload]\r\nHost=ftp.velantor.example\r\nPort=21\r\nUser=\r\nPassword=\r\nCaFile=\r\nPassive=0\r\n"
    "AllowPlainFtp=0\r\n\r\n"
    "[ProgramUpdate]\r\nHost=ftp.velantor.example\r\nPort=21\r\nUser=\r\nPassword=\r\nCaFile=\r\nPassive=0\r\n\r\n"
    "[SupportMail]\r\nServer=mail.velantor.example\r\nPort=587\r\nUser=\r\nPassword=\r\n"
    "SupportMailbox=support@velantor.example\r\nCaFile=\r\n";

// Sets the owner-only mode on the open handle before any byte is written, so the file is never readable by others.
// A template cut short (a full disk) is removed, so that the next use makes it again instead of keeping the stump.
void CreateTemplate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    const QByteArray bytes(kTemplate);
    if (!file.setPermissions(kOwnerOnly) || file.write(bytes) != bytes.size() || !WholeFile::Flush(file, nullptr)) {
        // Not file.remove(): the close before it fails again on the bytes still waiting, and it then keeps the file.
        file.close();
        QFile::remove(path);
    }
}

ServerAccount ReadAccount(const IniFile &ini, const QString &section, const QString &hostKey, int defaultPort)
{
    ServerAccount account;
    account.Host = ini.ReadString(section, hostKey, QString());
    account.Port = ini.ReadInteger(section, QStringLiteral("Port"), defaultPort);
    account.User = ini.ReadString(section, QStringLiteral("User"), QString());
    account.Password = ini.ReadString(section, QStringLiteral("Password"), QString());
    account.CaFile = ini.ReadString(section, QStringLiteral("CaFile"), QString());
    account.Passive = ini.ReadBool(section, QStringLiteral("Passive"), false);
    return account;
}

} // namespace

bool ServerAccount::IsSet() const
{
    return !Host.isEmpty() && !User.isEmpty() && !Password.isEmpty();
}

QString ServiceAccounts::FilePath(const QString &internDir)
{
    return QDir(internDir).filePath(QStringLiteral("accounts.ini"));
}

ServiceAccounts ServiceAccounts::Load(const QString &internDir)
{
    const QString path = FilePath(internDir);
    if (!QFile::exists(path))
        CreateTemplate(path);
    else if ((QFile::permissions(path) & ~kOwnerOnly & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        QFile::setPermissions(path, kOwnerOnly);

    const IniFile ini(path);
    ServiceAccounts accounts;
    accounts.FirmwareFtp = ReadAccount(ini, QStringLiteral("FirmwareDownload"), QStringLiteral("Host"), 21);
    // Only the firmware download may go without TLS; the update's files are run, its section has no such key.
    accounts.FirmwareFtp.AllowPlainFtp =
        ini.ReadBool(QStringLiteral("FirmwareDownload"), QStringLiteral("AllowPlainFtp"), false);
    accounts.UpdateFtp = ReadAccount(ini, QStringLiteral("ProgramUpdate"), QStringLiteral("Host"), 21);
    accounts.Mail = ReadAccount(ini, QStringLiteral("SupportMail"), QStringLiteral("Server"), 587);
    accounts.SupportMailbox =
        ini.ReadString(QStringLiteral("SupportMail"), QStringLiteral("SupportMailbox"), QString());
    return accounts;
}
