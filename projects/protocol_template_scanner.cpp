#include "protocol_template_scanner.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

#include "link/routines.h"
#include "protocol_progress.h"
#include "protocol_template_preprocessing.h"

namespace {

// As TextBetween, on the unscanned rest without copying it.
QStringView Between(QStringView text, QStringView startMark, QStringView endMark)
{
    const qsizetype start = text.indexOf(startMark);
    if (start < 0)
        return {};
    const QStringView after = text.mid(start + startMark.size());
    const qsizetype end = after.indexOf(endMark);
    return end < 0 ? QStringView() : after.left(end);
}

// Far beyond any page, and small enough that the layout's sums over a whole template stay finite.
constexpr double MaximumLength = 10000;

// A length in points from a style, bounded to 0 to MaximumLength. Style numbers are written with a decimal point
// whatever the reader's regional settings are.
std::optional<double> StyleLength(const QString &style, const QString &startMark, const QString &endMark)
{
    bool ok = false;
    const double value = TextBetween(style, startMark, endMark).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::clamp(value, 0.0, MaximumLength);
}

// Six hexadecimal digits in CSS order; white when they are not a colour.
QColor HexColour(const QString &digits)
{
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    return ok && rgb <= 0xFFFFFF ? QColor::fromRgb(QRgb(rgb)) : QColor(Qt::white);
}

CellStyle ReadCellStyle(const QString &style)
{
    CellStyle cell;
    if (const auto height = StyleLength(style, "height:", "pt"))
        cell.Height = *height - 3;
    cell.Width = StyleLength(style, "width:", "pt");
    if (style.contains("background:#"))
        cell.Background = HexColour(TextBetween(style, "background:#", ";"));
    if (style.contains("padding:")) // the left and right inset of "0cm <inset>pt 0cm <inset>pt"
        cell.Inset = StyleLength(style, "0cm ", "pt 0cm").value_or(0);
    return cell;
}

// From the cell's own tag only: the number between "rowspan=" and the next blank.
int RowSpanOf(QStringView cellTag)
{
    bool ok = false;
    const int span = Between(cellTag, u"rowspan=", u" ").toInt(&ok);
    return ok && span > 1 ? span : 1;
}

// Closing tags go whole, and a "</" cut off by the end of the paragraph with them.
const QRegularExpression ClosingTag(QStringLiteral("</[^<>\\s]*>?"));

// The three escapes of placeholder values ("&amp;", "&lt;", "&gt;") become their characters again, in one pass,
// after the tags are gone, so a value can show "<b>" without turning bold. Other references ("&nbsp;") are drawn
// as they stand.
QString Unescaped(const QString &line)
{
    if (!line.contains(u'&'))
        return line;
    static const std::array<std::pair<QStringView, QChar>, 3> escapes{
        {{u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}}};
    QString plain;
    plain.reserve(line.size());
    for (qsizetype at = 0; at < line.size();) {
        const QStringView rest = QStringView(line).mid(at);
        const auto escape = std::find_if(escapes.begin(), escapes.end(),
                                         [rest](const auto &entry) { return rest.startsWith(entry.first); });
        if (escape != escapes.end()) {
            plain += escape->second;
            at += escape->first.size();
        } else {
            plain += line[at++];
        }
    }
    return plain;
}

// The paragraph's text after its style, split at its line breaks and cleared of the tags an export leaves in it.
QStringList ParagraphLines(QStringView rest, bool &bold)
{
    QString text = Between(rest, u"'>", u"p>").toString();
    const qsizetype span = text.indexOf("<span");
    const qsizetype spanEnd = span < 0 ? -1 : text.indexOf("'>", span);
    if (spanEnd >= 0)
        text.remove(span, spanEnd + 2 - span);
    QStringList lines = text.split("<br>");
    for (QString &line : lines) {
        const qsizetype officeTag = line.indexOf("<o:");
        if (officeTag >= 0)
            line.truncate(officeTag);
        if (line.contains("<b>"))
            bold = true;
        line.remove("<b>");
        line.remove(ClosingTag);
        line = Unescaped(line);
    }
    return lines;
}

// The rest of the text after its first blank; empty when there is none.
QStringView LoescheBisLeer(QStringView text)
{
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? QStringView() : text.mid(blank + 1);
}

} // namespace

ProtocolTemplateScanner::ProtocolTemplateScanner(ProtocolCanvas &canvas, const QImage &logo)
    : Layout(canvas, logo)
{}

void ProtocolTemplateScanner::ScanneHtmlNeu(const QString &templateText, const ProtocolProgress &progress,
                                            const PlaceholderFill &fill)
{
    Layout.StartFirstPage();
    QString text = PreprocessProtocolTemplate(templateText);
    if (fill)
        text = fill(text);
    Tags = ProtocolTags(text);
    // A progress bar counts in int; a template is far below that.
    const int length = int(text.size());
    progress.Maximum(length);
    for (QStringView rest(text); !rest.isEmpty(); rest = LoescheBisLeer(rest)) {
        progress.Position(length - int(rest.size()));
        progress.KeepAlive();
        ApplyMarks(rest, text.size() - rest.size());
    }
}

// Several marks may stand at one position ("<p class=" is also "<p "). `at` is the position of `rest` in the text.
void ProtocolTemplateScanner::ApplyMarks(QStringView rest, qsizetype at)
{
    if (rest.startsWith(u"<table")) {
        InTable = true;
        InRow = InCell = InParagraph = false;
        Layout.StartTable();
    }
    if (rest.startsWith(u"</table"))
        InTable = false;
    if (rest.startsWith(u"<tr")) {
        InRow = true;
        Layout.StartRow();
    }
    if (rest.startsWith(u"</tr>"))
        InRow = false;
    if (rest.startsWith(u"<td")) {
        InCell = true;
        Layout.StartCell(RowSpanOf(Tags.TagFrom(at)));
    }
    if (rest.startsWith(u"</td>")) {
        InCell = false;
        Layout.EndCell();
    }
    if (rest.startsWith(u"<p ")) {
        InParagraph = true;
        ParagraphTextTaken = false;
    }
    if (rest.startsWith(u"</p>"))
        InParagraph = false;
    if (constexpr QStringView classMark = u"<p class="; rest.startsWith(classMark)) {
        // Up to the next "style" of the markup: a paragraph without a style attribute takes what follows it along.
        const qsizetype classStart = at + classMark.size();
        const qsizetype styleAt = Tags.IndexOf(u"style", classStart);
        const QStringView classText = styleAt < 0 ? QStringView() : rest.mid(classMark.size(), styleAt - classStart);
        Bold = classText.contains(u"<b>");
        if (classText.contains(u"p>&nbsp;"))
            Layout.SkipEmptyParagraph();
    }
    if (rest.startsWith(u"style=")) {
        if (const QStringView tag = Tags.TagFrom(at); !tag.isEmpty())
            ApplyStyle(rest, tag);
    }
}

void ProtocolTemplateScanner::ApplyStyle(QStringView rest, QStringView tag)
{
    const QString style = Between(tag, u"='", u"'>").toString();
    if (InTable && InRow && !InCell) {
        if (const auto height = StyleLength(style, "height:", "pt"))
            Layout.SetRowHeight(*height);
    } else if (InTable && InRow && InCell && !InParagraph) {
        Layout.SetCellStyle(ReadCellStyle(style));
    } else if (InParagraph && (!InTable || (InRow && InCell))) {
        ApplyParagraphStyle(rest, style);
    }
}

void ProtocolTemplateScanner::ApplyParagraphStyle(QStringView rest, const QString &style)
{
    bool ok = false;
    const int fontSize = TextBetween(style, "font-size:", ".").toInt(&ok);
    if (ok)
        Layout.SetFontSize(fontSize);
    if (ParagraphTextTaken)
        return;
    ParagraphTextTaken = true;
    const QStringList lines = ParagraphLines(rest, Bold);
    if (InTable)
        Layout.AddCellLines(lines);
    else
        Layout.DrawFreeParagraph(lines, Bold);
}
