#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "workbench/secondary_window.h"

// Hidden auxiliary window: starts the side tools and keeps track of what it started. It ends only processes it
// started itself and that still run: nothing else is ever ended, and nothing is ended by its name.
class TForm4 : public SecondaryWindow
{
public:
    TForm4();

    // Starts the program on its own, so that it outlives the workbench; its process id, 0 when it did not start.
    qint64 StartProgram(const QString &program, const QStringList &arguments);
    // Whether the process with this id was started here and still runs.
    bool Runs(qint64 pid) const;
    // The ids of the running processes whose program name contains exePart (case-sensitive), each followed by ",";
    // false when the process list cannot be read.
    bool SearchProcessIDs(const QString &exePart, QString &idList) const;
    // Ends at once a process that was started here and still runs; 0 and every other id are left alone.
    void KillProcess(qint64 pid);

private:
    struct Started
    {
        qint64 Pid;
        QByteArray StartTime; // tells a process from a later one that got the same id
    };
    QList<Started> StartedProcesses;
};
