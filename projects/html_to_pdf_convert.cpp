/*
 * Runs WriteProtocolPdf with InsertMarken as its text filter and keeps the protocol buttons hidden
 * until the outcome is known.
 */
#include "html_to_pdf_window.h"
#include "link/message_dialog.h"
#include "protocol_pdf_file.h"
#include "workbench/windows.h"

bool TForm6::HtmlToPdfConvert(const QString &templateFile, const QString &pdfFile, const QString &logoFile,
                              const ProtocolProgress &progress)
{
    progress.ButtonsVisible(false);
    progress.KeepAlive();
    const bool written = WriteProtocolPdf(templateFile, pdfFile, logoFile, progress,
                                          [this](const QString &text) { return InsertMarken(text); });
    if (!written)
        Form7->MyShow("INFORMATION", "Es ist ein Fehler beim Convertieren aufgetreten", TForm7::AnswerOk);
    // Reached after success and failure alike; after a failure the buttons return only once the
    // message is answered.
    progress.ButtonsVisible(true);
    return written;
}
