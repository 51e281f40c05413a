#include "services/process_helpers_window.h"

#include <QProcess>
#include <csignal>

qint64 TForm4::StartProcess(const QString &program, const QStringList &arguments)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return 0;
    StartedPids.insert(pid);
    return pid;
}

void TForm4::KillProcess(qint64 pid)
{
    if (pid == 0 || !StartedPids.contains(pid))
        return;
    ::kill(pid_t(pid), SIGTERM);
    StartedPids.remove(pid);
}
