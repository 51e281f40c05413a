#pragma once

#include <QStyledItemDelegate>
#include <memory>
#include <vector>

class TextGlyphs;

// Draws and measures the rows of a list of plain text lines, such as the lists the reply parser fills, without Qt's
// text layout: a list view measures every row again whenever one is added, and laying out each row's text made an
// error list of a few hundred rows cost milliseconds per new error. The row looks as the standard delegate draws
// it; rows with an icon or a check box are left to the standard delegate.
class PlainRowDelegate : public QStyledItemDelegate
{
public:
    explicit PlainRowDelegate(QObject *parent);
    ~PlainRowDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // What the standard delegate adds to a row's text width, and its row height, for one font.
    struct FontSizes
    {
        QFont Font;
        std::unique_ptr<TextGlyphs> Glyphs;
        int ExtraWidth;
        int Height;
    };

    static bool Plain(const QModelIndex &index);
    static QFont RowFont(const QStyleOptionViewItem &option, const QModelIndex &index);
    const FontSizes &SizesFor(const QFont &font, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    mutable std::vector<FontSizes> Fonts;
};
