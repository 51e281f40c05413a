/*
 * Has openssl write a key and a short-lived self-signed certificate into an existing folder, then
 * joins both into one PEM; a failed run or a file that does not open gives empty paths.
 */
#include "test_certificate.h"

#include <QDir>
#include <QFile>
#include <QProcess>

TestCertificate MakeTestCertificate(const QString &folder)
{
    const QDir dir(folder);
    const QString key = dir.filePath("key.pem");
    const QString certificate = dir.filePath("cert.pem");
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so nothing prompts for one; the subjectAltName
    // carries the IP address that clients compare with the host they connect to.
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", key, "-out", certificate, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1"});
    // Also true when openssl is not installed or takes over 20 seconds.
    if (!openssl.waitForFinished(20000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    QFile keyFile(key);
    QFile certificateFile(certificate);
    QFile pem(dir.filePath("server.pem"));
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly) ||
        !pem.open(QIODevice::WriteOnly))
        return {};
    pem.write(keyFile.readAll() + certificateFile.readAll());
    return {pem.fileName(), certificate};
}
