#include "virtual_display.h"

#include <QDeadlineTimer>
#include <QDebug>

VirtualDisplay::VirtualDisplay()
{
    // Xvfb writes the display number to its standard output once it takes connections, so no number is guessed and
    // none is taken before it is ready.
    Server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    const QDeadlineTimer deadline(30000);
    while (!Server.canReadLine() && Server.state() != QProcess::NotRunning && !deadline.hasExpired())
        Server.waitForReadyRead(int(deadline.remainingTime()));
    const QByteArray number = Server.readLine().trimmed();
    if (number.isEmpty()) {
        qWarning() << "Xvfb did not start:" << Server.errorString() << Server.readAllStandardError();
        return;
    }
    Display = ':' + QString::fromLatin1(number);
}

VirtualDisplay::~VirtualDisplay()
{
    End();
}

void VirtualDisplay::End()
{
    if (Server.state() == QProcess::NotRunning)
        return;
    Server.terminate();
    if (!Server.waitForFinished(10000))
        Server.kill();
    Server.waitForFinished(10000);
}

void VirtualDisplay::AddTo(QProcessEnvironment &environment) const
{
    environment.insert("DISPLAY", Display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
}
