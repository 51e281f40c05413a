/*
 * Fills a combo box with Qt's named colours. Reading and selecting go by the ARGB value in each
 * item's data, not by its caption. The named list is built on first use and shared, while an
 * unlisted colour is added only to the box asked for it.
 */
#include "recording/color_combo_box.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int SwatchSize = 12;

QIcon Swatch(quint32 argb)
{
    QPixmap pixmap(SwatchSize, SwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.setBrush(QColor::fromRgba(argb));
    // The one-pixel outline adds a pixel each way, so 11 fills all 12.
    painter.drawRect(0, 0, SwatchSize - 1, SwatchSize - 1);
    return QIcon(pixmap);
}

struct NamedColour
{
    QString Caption;
    quint32 Argb;
    QIcon Icon;
};

// The named colours with their swatches, made once for all boxes: every chart line has a box of its own.
const QList<NamedColour> &NamedColours()
{
    static const QList<NamedColour> colours = [] {
        QList<NamedColour> list;
        for (const QString &name : QColor::colorNames()) {
            // Its ARGB value is 0, which Color() returns for no choice.
            if (name == u"transparent")
                continue;
            QString caption = name;
            caption[0] = caption[0].toUpper();
            const quint32 argb = QColor(name).rgba();
            list.append({caption, argb, Swatch(argb)});
        }
        return list;
    }();
    return colours;
}

} // namespace

ColorComboBox::ColorComboBox(QWidget *parent)
    : QComboBox(parent)
{
    for (const NamedColour &colour : NamedColours())
        addItem(colour.Icon, colour.Caption, colour.Argb);
    // Qt selects the first item added to an empty box; undone before connecting, this emits no
    // ColorChanged.
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, &ColorComboBox::ColorChanged);
}

quint32 ColorComboBox::Color() const
{
    return currentIndex() < 0 ? 0 : currentData().toUInt();
}

void ColorComboBox::SetColor(quint32 argb)
{
    // Names sharing a value, such as aqua and cyan, resolve to the first one listed.
    int index = findData(argb);
    if (index < 0)
        index = AddColour(QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0')).toUpper(), argb);
    setCurrentIndex(index);
}

int ColorComboBox::AddColour(const QString &name, quint32 argb)
{
    addItem(Swatch(argb), name, argb);
    return count() - 1;
}
