#pragma once

#include <QString>
#include <QStringList>

// A program beside the workbench that a button starts. Its place is a setting: empty means its usual file in the
// program folder, a relative path is taken from the program folder. It is started with its argument list, never
// through a shell.
struct SideTool
{
    explicit SideTool(const QString &defaultName)
        : DefaultName(defaultName)
    {}

    QString DefaultName;
    QString Path;
    QStringList Arguments;
    qint64 Started = 0; // the process started last, 0 for none

    QString File(const QString &programDir) const;
};
