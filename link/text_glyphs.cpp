/*
 * Looks up the glyph and advance of the printable ASCII characters once, then measures, wraps,
 * hit-tests and draws text from those tables. Width, RowEnd and ColumnAt add up what Advance
 * returns, and Draw places its glyphs by the same table, so measured and drawn positions of
 * printable text agree. Other characters are measured by the font metrics and remembered. When no
 * usable raw font exists, everything falls back to Qt's text engine.
 */
#include "link/text_glyphs.h"

#include <QGlyphRun>
#include <QPainter>
#include <QtMath>

TextGlyphs::TextGlyphs(const QFont &font)
    : Font(font)
    , Metrics(font)
    , Raw(QRawFont::fromFont(font))
{
    QString printable;
    for (char16_t c = FirstPrintable; c <= LastPrintable; ++c)
        printable += QChar(c);
    const QList<quint32> glyphs = Raw.glyphIndexesForString(printable);
    const QList<QPointF> advances = Raw.advancesForGlyphIndexes(glyphs);
    if (glyphs.size() != printable.size() || advances.size() != printable.size()) {
        // No raw font to draw with: every character goes through the text engine.
        Raw = QRawFont();
        // The tables hold zeros from here on, so Advance and Draw must ask Raw.isValid() before
        // they read them.
        return;
    }
    for (qsizetype i = 0; i < printable.size(); ++i) {
        Glyphs[size_t(i)] = glyphs[i];
        Advances[size_t(i)] = advances[i].x();
    }
}

// A row takes the font's line spacing, as in a plain text editor.
int TextGlyphs::RowHeight() const
{
    // Rounded up to whole pixels so that rows never overlap; a negative leading is ignored, as it
    // would pull them together.
    return qCeil(Metrics.height() + qMax(0.0, Metrics.leading()));
}

qreal TextGlyphs::Advance(QStringView text, qsizetype index) const
{
    const QChar c = text[index];
    if (Raw.isValid() && Printable(c))
        return Advances[c.unicode() - FirstPrintable];
    // The first half of the pair has already been counted with the full width.
    if (c.isLowSurrogate() && index > 0 && text[index - 1].isHighSurrogate())
        return 0;
    const bool pair = c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(c, text[index + 1]) : c.unicode();
    // Keyed by code point, so a character is measured once per font. The cache is mutable because
    // the measuring methods are const.
    auto known = OtherAdvances.constFind(code);
    if (known == OtherAdvances.cend())
        known = OtherAdvances.insert(code, Metrics.horizontalAdvance(text.mid(index, pair ? 2 : 1).toString()));
    return *known;
}

qreal TextGlyphs::Width(QStringView text) const
{
    qreal width = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        width += Advance(text, i);
    return width;
}

// With advances of 10 and a width of 35, "a bcdef" overflows at its c and ends at 2, after the
// blank, while "abcdef" has no blank and ends at 3. The test i > start guarantees at least one
// character, so a caller that wraps in a loop always moves on. A character without advance never
// starts a row, which keeps surrogate pairs whole.
qsizetype TextGlyphs::RowEnd(QStringView text, qsizetype start, qreal width) const
{
    qreal x = 0;
    qsizetype afterBlank = -1;
    for (qsizetype i = start; i < text.size(); ++i) {
        const qreal advance = Advance(text, i);
        x += advance;
        if (text[i] == u' ') {
            afterBlank = i + 1;
        } else if (x > width && i > start && advance > 0) {
            return afterBlank > start ? afterBlank : i;
        }
    }
    return text.size();
}

// The middle of a character divides its left place from its right one: with advances of 10, x = 14
// gives 1 and x = 16 gives 2. Characters without advance are passed over, so the result never
// falls inside a surrogate pair.
qsizetype TextGlyphs::ColumnAt(QStringView text, qreal x) const
{
    qreal left = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qreal advance = Advance(text, i);
        if (advance > 0 && x < left + advance / 2)
            return i;
        left += advance;
    }
    return text.size();
}

void TextGlyphs::Draw(QPainter &painter, const QPointF &origin, QStringView text) const
{
    bool printable = Raw.isValid();
    // A single character outside the tables sends the whole text to the text engine. Past this
    // check the slots below are within the arrays.
    for (qsizetype i = 0; printable && i < text.size(); ++i)
        printable = Printable(text[i]);
    if (!printable) {
        painter.setFont(Font);
        painter.drawText(origin, text.toString());
        return;
    }
    QList<quint32> glyphs(text.size());
    QList<QPointF> positions(text.size());
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const size_t slot = text[i].unicode() - FirstPrintable;
        glyphs[i] = Glyphs[slot];
        positions[i] = QPointF(x, 0);
        x += Advances[slot];
    }
    QGlyphRun run;
    run.setRawFont(Raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(origin, run);
}
