#pragma once

#include <QString>
#include <QStringList>

class QDateTime;
class QWidget;

// What the save dialog proposes; the folder must exist.
struct SaveFileRequest
{
    QString Title;
    QString Filter;        // "CSV-Datei (*.csv)"
    QString DefaultSuffix; // added when the typed name has none
    QString Folder;
    QString FileName;
    // Whether choosing an existing file asks first; a file that is appended to is not replaced, so nothing to ask.
    bool AskOverwrite = true;
};

// The chosen path, or an empty text when the dialog was cancelled.
QString AskSaveFileName(QWidget *parent, const SaveFileRequest &request);

// The "INFORMATION" message that a file could not be written, with its path and the reason.
void ShowFileNotSaved(const QString &path, const QString &reason);

// A proposed file name: prefix, the regional short date, "_" and the long time, without "/", blanks, ":", "." and
// ",", so that no regional format puts a folder or a blank into it.
QString DatedFileName(const QString &prefix, const QDateTime &now);

// Asks through the main window's save dialog and writes the lines (Windows-1252, CR LF after each) whole or not at
// all; a failure is shown as "INFORMATION". False when cancelled or not written.
bool SaveLinesAs(const SaveFileRequest &request, const QStringList &lines);
