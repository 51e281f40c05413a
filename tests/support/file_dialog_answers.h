#pragma once

#include <QStringList>

#include "workbench/main_window.h"
#include "workbench/open_file_dialog.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

// The main window's save and open dialogs answer with these paths (empty: cancelled); each request is added to
// asked as "title | filter | suffix | folder", the save dialog's with " | file name" after it.
inline void AnswerFileDialogs(QStringList &asked, const QString &savePath, const QString &openPath)
{
    Form1->SaveDialog1 = [&asked, savePath](const SaveFileRequest &request) {
        asked << request.Title + " | " + request.Filter + " | " + request.DefaultSuffix + " | " + request.Folder +
                     " | " + request.FileName;
        return savePath;
    };
    Form1->OpenDialog1 = [&asked, openPath](const OpenFileRequest &request) {
        asked << request.Title + " | " + request.Filter + " | " + request.DefaultSuffix + " | " + request.Folder;
        return openPath;
    };
}
