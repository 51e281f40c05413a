#include "workbench/file_dialog_folders.h"

#include <QDir>
#include <QFileInfo>

QString StartFolder(const QString &lastFolder, const QString &fallback)
{
    return !lastFolder.isEmpty() && QDir(lastFolder).exists() ? lastFolder : fallback;
}

QString FolderOf(const QString &path)
{
    return QFileInfo(path).absolutePath() + u'/';
}
