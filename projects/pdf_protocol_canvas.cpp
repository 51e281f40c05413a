/*
 * Paints the protocol into a PDF, taking coordinates whose y counts up from the bottom edge and
 * turning them into page coordinates that count down from the top. The constructor sets up the
 * writer and starts the painter, and the drawing calls pass their positions through OnPage. A
 * failed start or page is remembered in Failed, which Finish reports together with the result of
 * closing the document, so Finish has to come after the last drawing call.
 */
#include "pdf_protocol_canvas.h"

#include <QIODevice>

namespace {

constexpr double LineWidth = 0.1;

const QString DocumentAuthor = QStringLiteral("Ormix-Zuridizoda");
const QString DocumentCreator = QStringLiteral("Ormix-Zuridizoda");

// Qt's writer has no author field of its own; the author goes into the document's XMP metadata as Dublin Core
// creator, next to the creating tool. The creator also goes into the information dictionary (setCreator).
QByteArray AuthorMetadata()
{
    // Both names are escaped before they go in, since a character such as "&" or "<" would break
    // the XML.
    return QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                          " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                          "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                          "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
                          "   <dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n"
                          "   <xmp:CreatorTool>%2</xmp:CreatorTool>\n"
                          "  </rdf:Description>\n"
                          " </rdf:RDF>\n"
                          "</x:xmpmeta>\n"
                          "<?xpacket end=\"w\"?>")
        .arg(DocumentAuthor.toHtmlEscaped(), DocumentCreator.toHtmlEscaped())
        .toUtf8();
}

} // namespace

PdfProtocolCanvas::PdfProtocolCanvas(QIODevice &device)
    : Writer(&device)
{
    // Page size, margins and resolution have to be set before the painter begins, because
    // beginning lays out the first page with them.
    Writer.setPageSize(QPageSize(QPageSize::A4));
    Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    Writer.setResolution(72);
    Writer.setCreator(DocumentCreator);
    Writer.setDocumentXmpMetadata(AuthorMetadata());
    Failed = !Painter.begin(&Writer);
}

bool PdfProtocolCanvas::Finish()
{
    // end() stands first so that the document is closed even when an earlier step has failed.
    return Painter.end() && !Failed;
}

QFont PdfProtocolCanvas::ProtocolFont(double size, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

void PdfProtocolCanvas::AddPage()
{
    if (!Writer.newPage())
        Failed = true;
}

void PdfProtocolCanvas::FillRectangle(const QRectF &rectangle, const QColor &colour)
{
    Painter.fillRect(OnPage(rectangle), colour);
}

void PdfProtocolCanvas::StrokeRectangle(const QRectF &rectangle)
{
    UsePen(Qt::black);
    // drawRect also fills with the current brush; without one, what was painted inside the frame
    // stays visible.
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(OnPage(rectangle));
}

void PdfProtocolCanvas::StrokeLine(const QPointF &from, const QPointF &to, const QColor &colour)
{
    UsePen(colour);
    Painter.drawLine(OnPage(from), OnPage(to));
}

void PdfProtocolCanvas::DrawText(const QPointF &baselineStart, const QString &text, double fontSize, bool bold)
{
    UsePen(Qt::black);
    Painter.setFont(ProtocolFont(fontSize, bold));
    Painter.drawText(OnPage(baselineStart), text);
}

void PdfProtocolCanvas::DrawImage(const QRectF &rectangle, const QImage &image)
{
    Painter.drawImage(OnPage(rectangle), image);
}

QPointF PdfProtocolCanvas::OnPage(const QPointF &point) const
{
    return {point.x(), PageHeight - point.y()};
}

QRectF PdfProtocolCanvas::OnPage(const QRectF &rectangle) const
{
    // The incoming y is the lower edge, but Qt wants the upper one, so the height is subtracted
    // too. On a page 842 high, y 100 with height 50 becomes 692.
    return {rectangle.x(), PageHeight - rectangle.y() - rectangle.height(), rectangle.width(), rectangle.height()};
}

void PdfProtocolCanvas::UsePen(const QColor &colour)
{
    QPen pen(colour);
    pen.setWidthF(LineWidth);
    Painter.setPen(pen);
}
