/*
 * Applies fonts, text colours and gradient backgrounds to widgets and to list, table and combo
 * items. The SetTextFont overloads build their font with StyledFont; widgets then take the colour
 * through SetTextColor, items through their foreground. Widget colours live in the palette, which
 * lets TextColor read back what SetTextColor wrote. Only the gradient background uses a style
 * sheet.
 */
#include "text_styling.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QStyleOptionMenuItem>
#include <QTableWidgetItem>

// The font comes in by value and keeps what is not set here. The search for "Bold" is
// case-sensitive, and other words have no effect: "Bold Italic" gives a bold, upright font.
QFont StyledFont(QFont font, const QString &family, int size, const QString &styleText)
{
    font.setFamily(family);
    font.setPointSize(size);
    font.setBold(styleText.contains(QStringLiteral("Bold")));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

namespace {

template <typename Item>
void SetItemTextFont(Item *item, const QString &family, int size, quint32 argb, const QString &styleText)
{
    item->setFont(StyledFont(item->font(), family, size, styleText));
    item->setForeground(QColor::fromRgba(argb));
}

// The role a kind of widget draws its text with. Item views and text editors are scroll areas, so
// the last cast of the first test covers them.
QPalette::ColorRole TextRole(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control) ||
        qobject_cast<const QAbstractSpinBox *>(control) || qobject_cast<const QAbstractScrollArea *>(control))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton *>(control))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

// Style sheets take the alpha last, whereas the program's values have it first: 0x80FF0000 becomes
// "rgba(255, 0, 0, 128)".
QString CssColor(quint32 argb)
{
    const QColor color = QColor::fromRgba(argb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

} // namespace

void SetTextFont(QWidget *control, const QString &family, int size, quint32 argb, const QString &styleText)
{
    control->setFont(StyledFont(control->font(), family, size, styleText));
    SetTextColor(control, argb);
}

void SetTextFont(QListWidgetItem *item, const QString &family, int size, quint32 argb, const QString &styleText)
{
    SetItemTextFont(item, family, size, argb, styleText);
}

void SetTextFont(QTableWidgetItem *item, const QString &family, int size, quint32 argb, const QString &styleText)
{
    SetItemTextFont(item, family, size, argb, styleText);
}

void SetComboItemsFont(QComboBox *combo, const QString &family, quint32 argb, qreal size)
{
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        // An item that has no font of its own starts from the combo's font; otherwise its weight
        // and slant would be lost here.
        const QVariant own = combo->itemData(i, Qt::FontRole);
        QFont font = own.isValid() ? own.value<QFont>() : combo->font();
        font.setFamily(family);
        font.setPointSizeF(size);
        combo->setItemData(i, font, Qt::FontRole);
        combo->setItemData(i, QColor::fromRgba(argb), Qt::ForegroundRole);
        const QFontMetrics metrics(font);
        QStyleOptionMenuItem item;
        item.initFrom(combo->view());
        item.font = font;
        item.fontMetrics = metrics;
        item.text = combo->itemText(i);
        // The text's bare size; the style adds its own margins for a menu item, so the width fits
        // the style in use. The widest item decides, and an empty combo leaves 0.
        const QSize text(metrics.horizontalAdvance(item.text), metrics.height());
        widest = qMax(widest, combo->style()->sizeFromContents(QStyle::CT_MenuItem, &item, text, combo).width());
    }
    // The list measures its rows in the combo's own font: with larger item fonts it would cut their texts short.
    combo->view()->setMinimumWidth(widest + 2 * combo->view()->frameWidth());
}

void AddGradientBackground(QWidget *control, quint32 color1, quint32 color2, quint32 strokeColor)
{
    // A rule without selector would reach every child; the property selector keeps it on the control.
    control->setProperty("gradientBackground", true);
    // A plain QWidget subclass does not paint a style sheet's background without this attribute.
    control->setAttribute(Qt::WA_StyledBackground, true);
    // The property has to be set before the sheet, since Qt does not evaluate a property selector
    // again when the property changes later.
    control->setStyleSheet(QStringLiteral("*[gradientBackground=\"true\"] { background: qlineargradient(x1: 0, y1: 0, "
                                          "x2: 0, y2: 1, stop: 0 %1, stop: 1 %2); border: 1px solid %3; }")
                               .arg(CssColor(color1), CssColor(color2), CssColor(strokeColor)));
}

// Reads only the role that this kind of widget shows. It matches the last SetTextColor because
// that one sets all the roles TextRole can return.
quint32 TextColor(const QWidget *control)
{
    return control->palette().color(TextRole(control)).rgba();
}

void SetTextColor(QWidget *control, quint32 argb)
{
    const QColor color = QColor::fromRgba(argb);
    QPalette palette = control->palette();
    // The mask records which roles were set explicitly. It is taken before the loop, because
    // setColor adds its roles to it: an unchanged mask afterwards means that these roles were
    // already set and not just inherited with an equal colour.
    const QPalette::ResolveMask set = palette.resolveMask();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    // The parser colours the same controls again with every reply; a palette set already with these colours stays,
    // which spares the widget resolving it against its parents'.
    if (control->testAttribute(Qt::WA_SetPalette) && palette.resolveMask() == set && palette == control->palette())
        return;
    control->setPalette(palette);
}
