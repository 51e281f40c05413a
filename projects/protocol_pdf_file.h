#pragma once

#include <QString>

#include "protocol_template_scanner.h"

struct ProtocolProgress;

// Draws the protocol template into a PDF file with the logo on every page (none when the logo file does not exist).
// The file is written through a temporary file: on failure (unreadable template or logo, a file that cannot be
// written) no PDF is left and an existing one is untouched.
bool WriteProtocolPdf(const QString &templateFile, const QString &pdfFile, const QString &logoFile,
                      const ProtocolProgress &progress, const PlaceholderFill &fill = {});
