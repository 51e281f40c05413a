#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "link/ini_file.h"

// The environment in which a test starts the built program: this process's, with the documents folder at documents
// and the program folder found beside the program, as installed.
inline QProcessEnvironment ProgramEnvironment(const QString &documents)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELANTOR_DOCUMENTS", documents);
    environment.remove("VELANTOR_PROGRAM_DIR");
    return environment;
}

// Whether the user copy at path holds what the end of the program writes for the main window.
inline bool HoldsTheMainWindowSettings(const QString &path)
{
    const IniFile settings(path);
    return settings.ValueExists("PrgFenster", "maximized") && settings.ValueExists("SETTING", "txtEthernetIPAddress") &&
           settings.ValueExists("TOOLSETTING", "View");
}

// How an end that nobody attends tells on standard error that the settings could not be written into the folder
// intern; the reason follows.
inline QString SettingsNotSavedLines(const QString &intern)
{
    return "INFORMATION 4: No write permissions in the path:\n\"" + intern + "\"\n";
}

// The value of a field of the running program's line in the system's process table (/proc/PID/status), such as
// "SigCgt" or "voluntary_ctxt_switches"; empty once it has ended or without that field.
inline QByteArray ProcessStatusField(const QProcess &program, const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}
