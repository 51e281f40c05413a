#pragma once

#include <QString>

struct SaveFileRequest;

// The last-used folders that the file dialogs start in, kept with a trailing "/".

// The folder a dialog starts in: the last one used while it still exists, else the fallback. An empty last folder
// counts as none (QDir("") would be the current folder).
QString StartFolder(const QString &lastFolder, const QString &fallback);

// The folder of a chosen file, with a trailing "/".
QString FolderOf(const QString &path);

// Asks through the main window's save dialog, starting in lastFolder while it exists (else in fallback); the chosen
// file's folder becomes lastFolder. The chosen path, or an empty text when the dialog was cancelled.
QString AskSaveInLastFolder(SaveFileRequest request, QString &lastFolder, const QString &fallback);
