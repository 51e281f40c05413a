#include "workbench/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString WithSlash(const QString &path)
{
    return path.endsWith('/') ? path : path + '/';
}

} // namespace

ProgramFolders ProgramFolders::FromEnvironment()
{
    QString documents = qEnvironmentVariable("VELANTOR_DOCUMENTS");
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

void ProgramFolders::Create() const
{
    QDir().mkdir(DataDir);
    QDir().mkdir(InternDir);
}
