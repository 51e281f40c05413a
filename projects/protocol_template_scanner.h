#pragma once

#include <QImage>
#include <QString>
#include <QStringView>
#include <functional>

#include "protocol_layout.h"
#include "protocol_markup.h"

class ProtocolCanvas;
struct ProtocolProgress;

// Fills the placeholders of the preprocessed template text; unset, the text is drawn as it stands.
using PlaceholderFill = std::function<QString(const QString &text)>;

// Reads a protocol template word by word and lays out what it understands: tables with rows, cells, row spans and
// cell styles, and paragraphs with font sizes, bold text and line breaks. Everything else is skipped; tags inside a
// paragraph that no rule removes are drawn as text, and so are character references other than "&amp;", "&lt;"
// and "&gt;". Attributes and marks are read only inside tags, never from the text between them, so a placeholder
// value is only ever text.
class ProtocolTemplateScanner
{
public:
    ProtocolTemplateScanner(ProtocolCanvas &canvas, const QImage &logo);

    // Preprocesses the template, fills its placeholders and draws it, first page and logo included.
    void ScanneHtmlNeu(const QString &templateText, const ProtocolProgress &progress, const PlaceholderFill &fill = {});

private:
    void ApplyMarks(QStringView rest, qsizetype at);
    // `tag` is the rest of the tag that the style attribute stands in.
    void ApplyStyle(QStringView rest, QStringView tag);
    void ApplyParagraphStyle(QStringView rest, const QString &style);

    ProtocolLayout Layout;
    ProtocolTags Tags; // of the text being scanned
    bool InTable = false;
    bool InRow = false;
    bool InCell = false;
    bool InParagraph = false;
    bool Bold = false;
    // A span inside a paragraph brings its own style; the paragraph's text is taken once, at the first.
    bool ParagraphTextTaken = false;
};
