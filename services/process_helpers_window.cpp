#include "services/process_helpers_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>

namespace {

QByteArray ReadProcFile(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of the process's stat line after its name in parentheses (which may itself hold blanks and
// parentheses); empty when the process is gone.
QList<QByteArray> StatFields(qint64 pid)
{
    const QByteArray stat = ReadProcFile(pid, "stat");
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>() : stat.mid(nameEnd + 2).split(' ');
}

// The start time in clock ticks after boot (field 22 of the stat line) of a process that still runs; empty when
// it is gone or has ended and waits to be reaped.
QByteArray StartTime(qint64 pid)
{
    const QList<QByteArray> fields = StatFields(pid);
    const QByteArray state = fields.value(0);
    return state.isEmpty() || state == "Z" || state == "X" ? QByteArray() : fields.value(19);
}

// The system keeps only the first 15 characters of a program's name; the file name the program was started under
// gives the rest when it begins with them.
QString ProgramName(qint64 pid)
{
    const QString shortName = QString::fromLocal8Bit(ReadProcFile(pid, "comm")).trimmed();
    const QByteArray commandLine = ReadProcFile(pid, "cmdline");
    const QString started = QFileInfo(QString::fromLocal8Bit(commandLine.left(commandLine.indexOf('\0')))).fileName();
    return !shortName.isEmpty() && started.startsWith(shortName) ? started : shortName;
}

} // namespace

TForm4::TForm4()
    : SecondaryWindow("Form4", "AUX", QSize(200, 100))
{}

qint64 TForm4::StartProgram(const QString &program, const QStringList &arguments)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath(), &pid) || pid <= 0)
        return 0;
    StartedProcesses.append({pid, StartTime(pid)});
    return pid;
}

bool TForm4::Runs(qint64 pid) const
{
    for (const Started &process : StartedProcesses) {
        if (process.Pid == pid)
            return !process.StartTime.isEmpty() && StartTime(pid) == process.StartTime;
    }
    return false;
}

bool TForm4::SearchProcessIDs(const QString &exePart, QString &idList) const
{
    idList.clear();
    const QDir processes(QStringLiteral("/proc"));
    if (!processes.exists())
        return false;
    for (const QString &entry : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        // A process that ended meanwhile has no name any more.
        if (const QString name = ProgramName(pid); !name.isEmpty() && name.contains(exePart))
            idList += QString::number(pid) + ",";
    }
    return true;
}

void TForm4::KillProcess(qint64 pid)
{
    if (pid == 0 || !Runs(pid))
        return;
    ::kill(pid_t(pid), SIGKILL);
    StartedProcesses.removeIf([pid](const Started &process) { return process.Pid == pid; });
}
