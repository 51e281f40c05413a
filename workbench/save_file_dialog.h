#pragma once

#include <QString>

class QWidget;

// What the save dialog proposes: it asks before overwriting, and the folder must exist.
struct SaveFileRequest
{
    QString Title;
    QString Filter;        // "CSV-Datei (*.csv)"
    QString DefaultSuffix; // added when the typed name has none
    QString Folder;
    QString FileName;
};

// The chosen path, or an empty text when the dialog was cancelled.
QString AskSaveFileName(QWidget *parent, const SaveFileRequest &request);

// The "INFORMATION" message that a file could not be written, with its path and the reason.
void ShowFileNotSaved(const QString &path, const QString &reason);
