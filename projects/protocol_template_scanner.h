#pragma once

#include <QImage>
#include <QString>
#include <QStringView>

#include "protocol_layout.h"

class ProtocolCanvas;
struct ProtocolProgress;

// Reads a protocol template word by word and lays out what it understands: tables with rows, cells, row spans and
// cell styles, and paragraphs with font sizes, bold text and line breaks. Everything else is skipped; tags inside a
// paragraph that no rule removes are drawn as text.
class ProtocolTemplateScanner
{
public:
    ProtocolTemplateScanner(ProtocolCanvas &canvas, const QImage &logo);

    // Preprocesses the template and draws it, first page and logo included.
    void ScanneHtmlNeu(const QString &templateText, const ProtocolProgress &progress);

private:
    void ApplyMarks(QStringView rest);
    void ApplyStyle(QStringView rest);
    void ApplyParagraphStyle(QStringView rest, const QString &style);

    ProtocolLayout Layout;
    bool InTable = false;
    bool InRow = false;
    bool InCell = false;
    bool InParagraph = false;
    bool Bold = false;
    // A span inside a paragraph brings its own style; the paragraph's text is taken once, at the first.
    bool ParagraphTextTaken = false;
};
