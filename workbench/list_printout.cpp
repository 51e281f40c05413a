/*
 * Draws a heading and text blocks at fixed distances from the paper's edges, converting
 * millimetres to printer dots. Blocks do not push each other down, so the caller must leave room
 * for wrapped lines.
 */
#include "workbench/list_printout.h"

#include <QPainter>
#include <QPrinter>

namespace {

constexpr int Resolution = 300;
constexpr double LeftMm = 20;
constexpr double HeadingTopMm = 20;

} // namespace

bool PrintListPage(QPrinter &printer, const QString &jobTitle, const QString &heading, const QList<PrintBlock> &blocks)
{
    printer.setResolution(Resolution);
    // Puts the origin at the paper's corner instead of the printable area's.
    printer.setFullPage(true);
    printer.setDocName(jobTitle);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    // Uses the resolution the printer reports: at 300 dpi, 20 mm are about 236 dots.
    const double dotsPerMm = printer.resolution() / 25.4;
    const auto draw = [&](double topMm, const QString &text) {
        const QRectF area(QPointF(LeftMm * dotsPerMm, topMm * dotsPerMm), paper.bottomRight());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    };
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("Arial"), 18, QFont::Bold);
    painter.setFont(font);
    draw(HeadingTopMm, heading);
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    for (const PrintBlock &block : blocks)
        draw(block.TopMm, block.Text);
    return painter.end();
}
