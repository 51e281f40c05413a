#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <optional>

class ProtocolCanvas;

// What a table cell's style attribute sets; a missing value keeps or falls back as the layout rules say.
struct CellStyle
{
    double Height = -1; // already reduced; -1 when the style gave none
    std::optional<double> Width;
    QColor Background = Qt::white;
    std::optional<double> Inset; // set only when the style has a padding
};

// Places the protocol's tables, cells and free paragraphs on A4 pages, top to bottom, in the template's points
// (horizontal ones widened by 1.1), starting a new page with the logo when a cell would reach the bottom margin.
class ProtocolLayout
{
public:
    ProtocolLayout(ProtocolCanvas &canvas, const QImage &logo);

    void StartFirstPage();
    void StartTable();
    void StartRow();
    void SetRowHeight(double height);
    void StartCell(int rowSpan);
    void SetCellStyle(const CellStyle &style);
    // Any size is taken, bounded to 4 to 72 pt.
    void SetFontSize(int size);
    void AddCellLines(const QStringList &lines);
    // Outside tables a paragraph is drawn at once, a line height between its lines, and moves the content down.
    void DrawFreeParagraph(const QStringList &lines, bool bold);
    // An empty paragraph moves the content down by the height the last cell style gave.
    void SkipEmptyParagraph();
    // Draws the cell that "</td>" closes, with the lines collected for it.
    void EndCell();

private:
    // A new page with its logo when a block of `height` at `y` (from the page's top) would pass the bottom
    // margin; returns the y to continue at.
    double NeueSeitePruefen(double topMargin, double y, double height, double sideMargin, double bottomMargin);
    // Draws the logo at the top right and returns the y below it; topMargin when there is no logo.
    double BildEinbinden(double sideMargin, double topMargin);
    void DrawSpanBorders(double height);
    void DrawCellText(double cellBottom, double height);
    void DrawLine(const QPointF &baselineStart, const QString &text, bool bold);

    struct RowSpan
    {
        double Left = 0;
        double Right = 0;
        double Top = 0;
        double Bottom = 0;
        int Counter = 0;
        int Rows = 0;
    };

    ProtocolCanvas &Canvas;
    QImage Logo;

    double RowTopY = 0;
    double CellLeftX = 0;
    double LastCellWidth = 0;
    double CellWidth = 0;
    double CellHeight = 0;
    double RowHeight = 0;
    double RowAdvance = 0;
    QColor CellColour = Qt::white;
    double CellInset = 0;
    int FontSize = 0;
    int LineHeight = 0;
    QStringList CellLines;
    int CellRowSpan = 1;
    RowSpan Span;
};
