/*
 * Runs the modal dialog for choosing an existing file and reports a chosen file that could not be
 * read.
 */
#include "workbench/open_file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "link/message_dialog.h"
#include "workbench/windows.h"

QString AskOpenFileName(QWidget *parent, const OpenFileRequest &request)
{
    QFileDialog dialog(parent, request.Title, request.Folder, request.Filter);
    dialog.setObjectName("OpenDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    // The dialog blocks until it is answered. Testing for an empty selection as well as a cancel
    // keeps constFirst valid below, since it needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ShowFileNotRead(const QString &path, const QString &reason)
{
    Form7->MyShow(QStringLiteral("INFORMATION"),
                  QStringLiteral("THE FILE COULD NOT BE READ:\n%1\n%2").arg(QDir::toNativeSeparators(path), reason),
                  TForm7::AnswerOk);
}
