/*
 * Works out where the program keeps its files and makes those folders on disk. FromEnvironment
 * only composes the paths; Create and UpdateUserSettings touch the disk, both making folders
 * through MakeFolder. Failures travel as a reason text, so an empty text means success.
 */
#include "workbench/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "link/ini_file.h"

namespace {

// cleanPath drops a trailing slash except from the root, which must not become "//".
QString WithSlash(const QString &path)
{
    return path.endsWith('/') ? path : path + '/';
}

} // namespace

ProgramFolders ProgramFolders::FromEnvironment()
{
    QString documents = qEnvironmentVariable("VELANTOR_DOCUMENTS");
    // A variable that is set but empty counts as unset.
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString program = qEnvironmentVariable("VELANTOR_PROGRAM_DIR");
    if (program.isEmpty())
        program = QCoreApplication::applicationDirPath();

    ProgramFolders folders;
    folders.ProgramDir = WithSlash(QDir::cleanPath(program));
    folders.DataDir = WithSlash(QDir::cleanPath(documents)) + "Ormix-Zuridizoda/";
    folders.InternDir = folders.DataDir + "Intern/";
    return folders;
}

QString ProgramFolders::Create() const
{
    // InternDir lies in DataDir, so making it makes both.
    if (const QString reason = MakeFolder(InternDir); !reason.isEmpty())
        return reason;
    // A folder that exists may still refuse files (read-only medium, foreign owner): only a trial tells.
    QTemporaryFile trial(InternDir + "write-trial-XXXXXX");
    // The trial file is deleted again when this function returns.
    return trial.open() ? QString() : trial.errorString();
}

QString UpdateUserSettings(const IniFile &ini)
{
    QString reason = MakeFolder(QFileInfo(ini.FileName()).absolutePath());
    if (reason.isEmpty())
        ini.UpdateFile(&reason);
    return reason;
}

QString MakeFolder(const QString &folder)
{
    std::error_code error;
    // For an existing folder the call returns false without an error, so the error code decides,
    // not the return value.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}
