/*
 * Measures and paints plain text rows with cached glyph data instead of Qt's item text layout.
 * Both sizeHint and paint leave rows that Plain rejects to the standard delegate and otherwise
 * take their font's entry from SizesFor. That entry is made when a font first turns up, by
 * measuring one row the standard way, and later calls share it through the mutable Fonts vector.
 */
#include "workbench/plain_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QtMath>

#include "link/text_glyphs.h"

PlainRowDelegate::PlainRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

// Defined here because destroying Fonts needs the complete type TextGlyphs, which the header only
// forward declares.
PlainRowDelegate::~PlainRowDelegate() = default;

bool PlainRowDelegate::Plain(const QModelIndex &index)
{
    return !index.data(Qt::DecorationRole).isValid() && !index.data(Qt::CheckStateRole).isValid();
}

QFont PlainRowDelegate::RowFont(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QVariant font = index.data(Qt::FontRole);
    // The item's font wins for the attributes it sets; resolve takes the rest from the view's
    // font.
    return font.isValid() ? qvariant_cast<QFont>(font).resolve(option.font) : option.font;
}

// The standard delegate's size of the first row in a font gives what it adds to the text's width.
const PlainRowDelegate::FontSizes &PlainRowDelegate::SizesFor(const QFont &font, const QStyleOptionViewItem &option,
                                                              const QModelIndex &index) const
{
    for (const FontSizes &sizes : Fonts) {
        if (sizes.Font == font)
            return sizes;
    }
    auto glyphs = std::make_unique<TextGlyphs>(font);
    // If the standard width is 106 and the text measures 100, the extra width is 6, and later rows
    // in this font add the same 6.
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int textWidth = qCeil(glyphs->Width(index.data(Qt::DisplayRole).toString()));
    Fonts.push_back(FontSizes{font, std::move(glyphs), size.width() - textWidth, size.height()});
    // The reference holds only until another font is added, since push_back may move the entries.
    return Fonts.back();
}

QSize PlainRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (const QVariant size = index.data(Qt::SizeHintRole); size.isValid())
        return size.toSize();
    if (!Plain(index))
        return QStyledItemDelegate::sizeHint(option, index);
    const FontSizes &sizes = SizesFor(RowFont(option, index), option, index);
    return QSize(sizes.ExtraWidth + qCeil(sizes.Glyphs->Width(index.data(Qt::DisplayRole).toString())), sizes.Height);
}

// The style draws the row without its text (background, selection, focus); the text goes on top, where the style
// would put it.
void PlainRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!Plain(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem row = option;
    // Fills in text, font, palette and state from the model, so it has to run before they are read
    // below.
    initStyleOption(&row, index);
    const QString text = row.text;
    row.text.clear();
    row.features &= ~QStyleOptionViewItem::HasDisplay;
    const QWidget *widget = row.widget;
    QStyle *style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);

    // initStyleOption resolves the font as RowFont does, so painting finds the entry that sizeHint
    // made.
    const FontSizes &sizes = SizesFor(row.font, option, index);
    QPalette::ColorGroup group = (row.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(row.state & QStyle::State_Active))
        group = QPalette::Inactive;
    // Half the extra width goes to each side: 6 leaves 3 on the left and 3 on the right.
    const QRect area = row.rect.adjusted(sizes.ExtraWidth / 2, 0, -(sizes.ExtraWidth / 2), 0);
    // Save and restore keep the clip and the pen from carrying over to the next row.
    painter->save();
    painter->setClipRect(area, Qt::IntersectClip);
    painter->setPen(
        row.palette.color(group, (row.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    // Centres the text: in an area 20 high, a row height of 16 starts 2 below the top. Adding the
    // ascent then gives the baseline.
    const qreal top = area.top() + (area.height() - sizes.Glyphs->RowHeight()) / 2.0;
    sizes.Glyphs->Draw(*painter, QPointF(area.left(), top + sizes.Glyphs->Ascent()), text);
    painter->restore();
}
