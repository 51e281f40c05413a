/*
 * Turns a template file and an optional logo into a PDF file. Both inputs are loaded before the
 * output is opened, so an unreadable one ends the work early. The scanner then draws through a
 * canvas into a QSaveFile, which replaces the target only when it is committed.
 */
#include "protocol_pdf_file.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <optional>

#include "link/whole_file.h"
#include "link/windows1252.h"
#include "pdf_protocol_canvas.h"
#include "protocol_template_scanner.h"

namespace {

// A byte-order mark chooses the encoding; without one the template is Windows-1252.
std::optional<QString> ReadTemplate(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a cut-off
    // template from a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return fromMarkedOrWindows1252(bytes);
}

} // namespace

bool WriteProtocolPdf(const QString &templateFile, const QString &pdfFile, const QString &logoFile,
                      const ProtocolProgress &progress, const PlaceholderFill &fill)
{
    const std::optional<QString> templateText = ReadTemplate(templateFile);
    if (!templateText)
        return false;
    QImage logo;
    // A missing logo leaves a null image and the work goes on; one that exists but does not load
    // fails the whole call.
    if (QFile::exists(logoFile) && !logo.load(logoFile))
        return false;

    QSaveFile file(pdfFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    PdfProtocolCanvas canvas(file);
    ProtocolTemplateScanner(canvas, logo).ScanneHtmlNeu(*templateText, progress, fill);
    // The order matters: the canvas must finish its output before the commit. When Finish fails,
    // Commit is not reached and QSaveFile drops the temporary file as it is destroyed.
    return canvas.Finish() && WholeFile::Commit(file, nullptr);
}
