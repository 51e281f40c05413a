#pragma once

#include <QString>

class QWidget;

// What the open dialog offers: only an existing file can be chosen; no name is proposed.
struct OpenFileRequest
{
    QString Title;
    QString Filter;        // "Project-File (*.ormix)"
    QString DefaultSuffix; // added when the typed name has none
    QString Folder;
};

// The chosen path, or an empty text when the dialog was cancelled.
QString AskOpenFileName(QWidget *parent, const OpenFileRequest &request);

// The "INFORMATION" message that a chosen file could not be read, with its path and the reason.
void ShowFileNotRead(const QString &path, const QString &reason);
