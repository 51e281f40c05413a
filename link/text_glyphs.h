#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QStringView>
#include <array>

class QPainter;
class QPointF;

// Measures, wraps and draws lines of plain text in one font, character by character. A log view draws new lines
// many times a second, and Qt's text engine shapes every line it lays out or draws; printable ASCII needs no
// shaping, so its glyphs and advances are looked up once and drawn directly. Any other text goes through the text
// engine.
class TextGlyphs
{
public:
    explicit TextGlyphs(const QFont &font);

    qreal Ascent() const { return Metrics.ascent(); }
    // The height of one row of text.
    int RowHeight() const;

    qreal Width(QStringView text) const;
    // Where a row of at most width that starts at start ends: after the last blank that fits, otherwise after the
    // last character that fits, and never before one character. Blanks at a row's end may reach past the width.
    qsizetype RowEnd(QStringView text, qsizetype start, qreal width) const;
    // The place between two characters of text nearest to x (0 to the text's size).
    qsizetype ColumnAt(QStringView text, qreal x) const;
    // Draws text with its baseline starting at origin, in the painter's pen.
    void Draw(QPainter &painter, const QPointF &origin, QStringView text) const;

private:
    static constexpr char16_t FirstPrintable = 32;
    static constexpr char16_t LastPrintable = 126;
    static bool Printable(QChar c) { return c.unicode() >= FirstPrintable && c.unicode() <= LastPrintable; }

    // The advance of the character at index; a surrogate pair counts at its first half.
    qreal Advance(QStringView text, qsizetype index) const;

    QFont Font;
    QFontMetricsF Metrics;
    QRawFont Raw;
    std::array<quint32, LastPrintable - FirstPrintable + 1> Glyphs{};
    std::array<qreal, LastPrintable - FirstPrintable + 1> Advances{};
    mutable QHash<char32_t, qreal> OtherAdvances;
};
