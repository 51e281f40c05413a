#pragma once

#include <QSet>
#include <QStringList>

#include "workbench/secondary_window.h"

// Hidden auxiliary window: starts side programs and ends them again. Only processes this program started can be
// ended; nothing is looked up or ended by name.
class TForm4 : public SecondaryWindow
{
public:
    TForm4()
        : SecondaryWindow("Form4", "AUX", QSize(200, 100))
    {}

    // Starts a program with an argument list (never a shell string); 0 when it could not be started.
    qint64 StartProcess(const QString &program, const QStringList &arguments);
    void KillProcess(qint64 pid);

private:
    QSet<qint64> StartedPids;
};
