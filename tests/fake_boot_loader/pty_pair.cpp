/*
 * Runs a socat process that links two pseudo-terminals, and ends that process on Close or
 * destruction.
 */
#include "pty_pair.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

PtyPair::~PtyPair()
{
    Close();
}

bool PtyPair::Open()
{
    if (!Dir.isValid())
        return false;
    const auto end = [](const QString &link) { return QStringLiteral("pty,raw,echo=0,link=") + link; };
    Socat.start(QStringLiteral("socat"), {end(First()), end(Second())});
    if (!Socat.waitForStarted(3000))
        return false;
    const QDeadlineTimer deadline(3000);
    // A started socat may not have made its links yet, so both are polled for up to 3 seconds; if
    // socat exits early, the wait ends at once.
    while (!(QFileInfo::exists(First()) && QFileInfo::exists(Second()))) {
        if (deadline.hasExpired() || Socat.state() != QProcess::Running) {
            Close();
            return false;
        }
        QThread::msleep(5);
    }
    return true;
}

void PtyPair::Close()
{
    if (Socat.state() == QProcess::NotRunning)
        return;
    Socat.terminate();
    if (!Socat.waitForFinished(3000)) {
        Socat.kill();
        Socat.waitForFinished(3000);
    }
}
