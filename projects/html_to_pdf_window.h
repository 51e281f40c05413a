#pragma once

#include "protocol_progress.h"
#include "workbench/secondary_window.h"

// Renders the installation protocol from its HTML template to PDF; never shown.
class TForm6 : public SecondaryWindow
{
public:
    TForm6()
        : SecondaryWindow("Form6", "HTML to PDF Converter", QSize(300, 120))
    {}

    // Writes the PDF, or reports the failure to the user and leaves no PDF behind; true when it was written.
    // The protocol buttons are hidden meanwhile.
    bool HtmlToPdfConvert(const QString &templateFile, const QString &pdfFile, const QString &logoFile,
                          const ProtocolProgress &progress = {});
    // The template text with its placeholders filled from what the main window shows.
    QString InsertMarken(const QString &text);
};
