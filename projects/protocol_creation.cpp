#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "link/control_state.h"
#include "link/desktop_open.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "projects/html_to_pdf_window.h"
#include "projects/load_all_request.h"
#include "projects/project_general_page.h"
#include "workbench/file_dialog_folders.h"
#include "workbench/list_export.h"
#include "workbench/main_window.h"
#include "workbench/open_file_dialog.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

namespace {

// The protocol buttons go while a protocol is made, uncovering the progress bar. They are disabled too: the
// conversion keeps the window responsive, and a hidden button must not be pressed by keyboard meanwhile.
ProtocolProgress MainWindowProgress(ProjectGeneralPage &page)
{
    ProtocolProgress progress;
    progress.ShowProtocolButtons = [&page](bool visible) {
        for (QPushButton *button : {page.Button52, page.Button51}) {
            SetOpacity(button, visible ? 1 : 0);
            button->setEnabled(visible);
        }
    };
    progress.SetMaximum = [&page](int maximum) { page.ProgressBar3->setMaximum(maximum); };
    progress.SetPosition = [&page](int position) { page.ProgressBar3->setValue(position); };
    progress.ProcessMessages = [] { QCoreApplication::processEvents(); };
    return progress;
}

void OpenProtocol(const QString &path)
{
    if (!DesktopOpen::OpenPath(path))
        Form7->MyShow("INFORMATION", "Es ist ein Fehler beim Öffnen aufgetreten", TForm7::AnswerOk);
}

} // namespace

void TForm1::Button52Click()
{
    RequestLoadAll(*this, GENERAL->Button52,
                   QStringLiteral("DO YOU WANT TO LOAD CUSTOMER/OBJECT DATA FIRST FOR THE PROJECT?"));
}

// Only a protocol written now is opened: after a failed conversion an older file of that name must not pass for it.
void TForm1::CreatePDF()
{
    const QString path = AskSaveInLastFolder(
        {QStringLiteral("Dateiname eingeben:"), QStringLiteral("PDF-Datei (*.pdf)"), QStringLiteral("pdf"), {},
         ExportFileName(QStringLiteral("Protocol_"), TabItem11->Text19->text(), QDateTime::currentDateTime())},
        PdfDir, DataDir);
    if (path.isEmpty())
        return;
    const bool written = Form6->HtmlToPdfConvert(ProgramDir + "Dateien/Vorlage.html", path,
                                                 ProgramDir + "Bilder/Logo.jpg", MainWindowProgress(*GENERAL));
    GENERAL->ProgressBar3->setValue(0);
    if (written)
        OpenProtocol(path);
}

void TForm1::Button51Click()
{
    const QString path = OpenDialog1({QStringLiteral("Protocol auswählen:"), QStringLiteral("Protocol (*.pdf)"),
                                      QStringLiteral("pdf"), StartFolder(PdfDir, DataDir)});
    if (!path.isEmpty())
        OpenProtocol(path);
}
