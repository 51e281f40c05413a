/*
 * Asks for a path to save to, writes text lines there and reports a failed write. SaveLinesAs ties
 * these steps together: it gets the path through Form1 and hands a failure to ShowFileNotSaved,
 * which speaks through Form7. Both windows must therefore exist before it is called.
 */
#include "workbench/save_file_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

#include "link/message_dialog.h"
#include "link/regional.h"
#include "link/whole_file.h"
#include "workbench/list_export.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

QString AskSaveFileName(QWidget *parent, const SaveFileRequest &request)
{
    QFileDialog dialog(parent, request.Title, request.Folder, request.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.AskOverwrite);
    // Without a proposed name the dialog opens inside the folder with an empty name, not at the folder's own entry.
    if (!request.FileName.isEmpty())
        dialog.selectFile(QDir(request.Folder).filePath(request.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ShowFileNotSaved(const QString &path, const QString &reason)
{
    // Both texts go in with one arg call, so a "%2" within the path is not taken for the reason's
    // place.
    Form7->MyShow(QStringLiteral("INFORMATION"),
                  QStringLiteral("THE FILE COULD NOT BE SAVED:\n%1\n%2").arg(QDir::toNativeSeparators(path), reason),
                  TForm7::AnswerOk);
}

QString DatedFileName(const QString &prefix, const QDateTime &now)
{
    static const QRegularExpression dropped(QStringLiteral("[/ :.,]"));
    // Where the region writes dd.MM.yyyy and HH:mm:ss, this gives ddMMyyyy_HHmmss after the
    // prefix, which is not filtered itself.
    QString when = Regional::ShortDate(now.date()) + u'_' + Regional::LongTime(now.time());
    return prefix + when.remove(dropped);
}

bool SaveLinesAs(const SaveFileRequest &request, const QStringList &lines)
{
    const QString path = Form1->SaveDialog1(request);
    // Cancelling shows no message. The caller gets false here as after a failed write, but that
    // one has already been shown.
    if (path.isEmpty())
        return false;
    QString reason;
    if (WholeFile::Write(path, ExportFileBytes(lines), &reason))
        return true;
    ShowFileNotSaved(path, reason);
    return false;
}
