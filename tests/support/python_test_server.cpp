/*
 * Runs the script as a child process and blocks in the constructor until its first line arrives or
 * it ends, so the port is settled once the object exists.
 */
#include "python_test_server.h"

PythonTestServer::PythonTestServer(const QString &script, QStringList arguments, const QString &certificate)
{
    arguments.prepend(script);
    if (!certificate.isEmpty())
        arguments << certificate;
    Server.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!Server.waitForStarted(5000))
        return;
    while (!Server.canReadLine() && Server.state() == QProcess::Running)
        Server.waitForReadyRead(10000);
    // A script that ended without output leaves an empty line here, which converts to port 0.
    ListenPort = quint16(Server.readLine().trimmed().toUInt());
}

PythonTestServer::~PythonTestServer()
{
    Server.kill();
    Server.waitForFinished(5000);
}

QByteArray PythonTestServer::Log()
{
    return Server.readAllStandardError();
}
