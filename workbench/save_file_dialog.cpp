#include "workbench/save_file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "link/message_dialog.h"
#include "workbench/windows.h"

QString AskSaveFileName(QWidget *parent, const SaveFileRequest &request)
{
    QFileDialog dialog(parent, request.Title, request.Folder, request.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.selectFile(QDir(request.Folder).filePath(request.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ShowFileNotSaved(const QString &path, const QString &reason)
{
    Form7->MyShow(QStringLiteral("INFORMATION"),
                  QStringLiteral("THE FILE COULD NOT BE SAVED:\n%1\n%2").arg(QDir::toNativeSeparators(path), reason),
                  TForm7::AnswerOk);
}
