#pragma once

#include <QString>

// A self-signed certificate for 127.0.0.1 made with openssl in folder: the PEM with key and certificate for the
// server, and the certificate alone, which the client trusts as its CA file. Empty texts when openssl failed.
struct TestCertificate
{
    QString ServerPem;
    QString CaFile;
};
TestCertificate MakeTestCertificate(const QString &folder);
