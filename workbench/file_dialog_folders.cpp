/*
 * Chooses the start folder of a file dialog and remembers the folder of the file chosen in it.
 */
#include "workbench/file_dialog_folders.h"

#include <QDir>
#include <QFileInfo>

#include "workbench/main_window.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

QString StartFolder(const QString &lastFolder, const QString &fallback)
{
    return !lastFolder.isEmpty() && QDir(lastFolder).exists() ? lastFolder : fallback;
}

QString FolderOf(const QString &path)
{
    return QFileInfo(path).absolutePath() + u'/';
}

QString AskSaveInLastFolder(SaveFileRequest request, QString &lastFolder, const QString &fallback)
{
    // The request is a copy, so the caller's own Folder stays as it was.
    request.Folder = StartFolder(lastFolder, fallback);
    const QString path = Form1->SaveDialog1(request);
    // A cancelled dialog leaves the remembered folder as it is.
    if (!path.isEmpty())
        lastFolder = FolderOf(path);
    return path;
}
