#pragma once

#include <QDebug>
#include <QProcess>
#include <QStringList>

// What a command-line tool writes to its output for these arguments; a tool that fails is reported with its error
// output.
inline QByteArray RunProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning() << program << arguments << "failed:" << process.readAllStandardError();
    return process.readAllStandardOutput();
}
