#pragma once

#include <QString>

// The last-used folders that the file dialogs start in, kept with a trailing "/".

// The folder a dialog starts in: the last one used while it still exists, else the fallback. An empty last folder
// counts as none (QDir("") would be the current folder).
QString StartFolder(const QString &lastFolder, const QString &fallback);

// The folder of a chosen file, with a trailing "/".
QString FolderOf(const QString &path);
