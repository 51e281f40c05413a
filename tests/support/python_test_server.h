#pragma once

#include <QProcess>
#include <QStringList>

// How long a test waits for a Python test server to see a connection end that the program ends at once: within
// about a second, three on a machine busy with other tests (left open, it would stay open for good).
constexpr int GoodbyeMs = 3000;

// A test server written in Python, run with Debian's /usr/bin/python3 (the first python3 on PATH may not see
// Debian's modules). The script listens on a port the system chooses and prints it as its first line; the server is
// ended with this object.
class PythonTestServer
{
public:
    // The script's path and its arguments; a certificate goes last, and the server then speaks TLS.
    PythonTestServer(const QString &script, QStringList arguments, const QString &certificate = QString());
    ~PythonTestServer();
    PythonTestServer(const PythonTestServer &) = delete;
    PythonTestServer &operator=(const PythonTestServer &) = delete;

    // 0 when the server did not start.
    quint16 Port() const { return ListenPort; }
    // What the server wrote on its error output since the last call.
    QByteArray Log();

private:
    QProcess Server;
    quint16 ListenPort = 0;
};
