#include "protocol_layout.h"

#include <algorithm>
#include <cmath>

#include "protocol_canvas.h"

namespace {

constexpr double PageWidth = ProtocolCanvas::PageWidth;
constexpr double PageHeight = ProtocolCanvas::PageHeight;
constexpr double SideMargin = 20;
constexpr double TopMargin = 10;
constexpr double BottomMargin = 15;
constexpr double SpaceBelowLogo = 12;
// The first page's content moves up beside the logo.
constexpr double FirstPageLift = 22;
// Positions and widths in the template are narrower than the page the protocol was designed for.
constexpr double HorizontalScale = 1.1;
constexpr int TableFontSize = 10;
// A size from the template is kept readable and on the page: 0 would hide the text, and a huge one overflow.
constexpr int MinimumFontSize = 4;
constexpr int MaximumFontSize = 72;
constexpr int LineSpacing = 3;

// Halves to even (the default rounding mode), as the layout was measured with.
double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

} // namespace

ProtocolLayout::ProtocolLayout(ProtocolCanvas &canvas, const QImage &logo)
    : Canvas(canvas)
    , Logo(logo)
{}

void ProtocolLayout::StartFirstPage()
{
    const bool withLogo = Logo.height() > 0;
    const double belowLogo = BildEinbinden(SideMargin, TopMargin);
    // Without a logo there is nothing to move up beside: the content starts at the top margin.
    RowTopY = withLogo ? belowLogo - FirstPageLift : belowLogo;
}

void ProtocolLayout::StartTable()
{
    SetFontSize(TableFontSize);
}

void ProtocolLayout::StartRow()
{
    RowTopY += RowAdvance;
    CellLeftX = SideMargin;
    LastCellWidth = 0;
}

void ProtocolLayout::SetRowHeight(double height)
{
    RowHeight = height;
}

void ProtocolLayout::StartCell(int rowSpan)
{
    CellColour = Qt::white;
    CellLines.clear();
    CellRowSpan = rowSpan;
}

void ProtocolLayout::SetCellStyle(const CellStyle &style)
{
    CellHeight = style.Height;
    CellWidth = style.Width.value_or(CellWidth);
    CellColour = style.Background;
    CellInset = style.Inset.value_or(CellInset);
}

void ProtocolLayout::SetFontSize(int size)
{
    FontSize = std::clamp(size, MinimumFontSize, MaximumFontSize);
    LineHeight = FontSize + LineSpacing;
}

void ProtocolLayout::AddCellLines(const QStringList &lines)
{
    CellLines += lines;
}

void ProtocolLayout::DrawFreeParagraph(const QStringList &lines, bool bold)
{
    const double x = (SideMargin + CellInset) * HorizontalScale;
    for (qsizetype k = 0; k < lines.size(); ++k)
        DrawLine(QPointF(x, PageHeight - RowTopY - FontSize - k * LineHeight), lines[k], bold);
    RowTopY += (lines.size() + 1) * LineHeight;
}

void ProtocolLayout::SkipEmptyParagraph()
{
    RowTopY += CellHeight;
}

void ProtocolLayout::EndCell()
{
    CellLeftX += LastCellWidth;
    const double width = CellWidth;
    const double height = CellHeight > -1 ? CellHeight : RowHeight > 0 ? RowHeight : RowAdvance;
    LastCellWidth = width;
    RowAdvance = height;

    RowTopY = NeueSeitePruefen(TopMargin, RowTopY, height, SideMargin, BottomMargin);
    const double bottom = PageHeight - RowTopY - height;
    const QRectF cell(CellLeftX * HorizontalScale, bottom, width * HorizontalScale, height);
    Canvas.FillRectangle(cell, CellColour);
    Canvas.StrokeRectangle(cell);

    if (CellRowSpan > 1) {
        // The spanning cell continues into the rows below: its bottom border goes.
        Canvas.StrokeLine(QPointF(cell.left(), bottom), QPointF(cell.right(), bottom), Qt::white);
        Span = {CellLeftX, CellLeftX + width, RowTopY, RowTopY + height, 1, CellRowSpan};
    } else {
        DrawSpanBorders(height);
    }
    DrawCellText(bottom, height);
    CellLines.clear();
}

void ProtocolLayout::DrawSpanBorders(double height)
{
    Span.Bottom += height;
    if (++Span.Counter != Span.Rows)
        return;
    const double bottom = PageHeight - Span.Bottom - Span.Counter - 2;
    for (double x : {Span.Left, Span.Right})
        Canvas.StrokeLine(QPointF(x * HorizontalScale, PageHeight - Span.Top), QPointF(x * HorizontalScale, bottom),
                          Qt::black);
}

// The lines are centred as a block on the cell's middle; a spanning cell centres them on its first row.
void ProtocolLayout::DrawCellText(double cellBottom, double height)
{
    const qsizetype n = CellLines.size();
    const double base = cellBottom + 1 + RoundHalfEven(height / 2) - RoundHalfEven(LineHeight / 2.0);
    const double x = (CellLeftX + CellInset) * HorizontalScale;
    for (qsizetype k = n - 1; k >= 0; --k)
        DrawLine(QPointF(x, base + (n - 1) * LineHeight / 2.0 - k * LineHeight), CellLines[k], false);
}

void ProtocolLayout::DrawLine(const QPointF &baselineStart, const QString &text, bool bold)
{
    // Before a table or a paragraph style sets a size there is none to draw with.
    if (FontSize > 0)
        Canvas.DrawText(baselineStart, text, FontSize, bold);
}

double ProtocolLayout::NeueSeitePruefen(double topMargin, double y, double height, double sideMargin,
                                        double bottomMargin)
{
    if (PageHeight - bottomMargin - topMargin - height >= y)
        return y;
    Canvas.AddPage();
    return BildEinbinden(sideMargin, topMargin);
}

double ProtocolLayout::BildEinbinden(double sideMargin, double topMargin)
{
    if (Logo.height() <= 0)
        return topMargin;
    const double fitting = PageWidth - 2 * sideMargin;
    const double scale = Logo.width() > fitting ? fitting / Logo.width() : 1;
    const double width = Logo.width() * scale;
    const double height = Logo.height() * scale;
    Canvas.DrawImage(QRectF(PageWidth - sideMargin - width, PageHeight - topMargin - height, width, height), Logo);
    return topMargin + height + SpaceBelowLogo;
}
