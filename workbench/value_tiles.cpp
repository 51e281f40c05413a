#include <QGroupBox>
#include <QLabel>
#include <QLocale>

#include "link/number_text.h"
#include "workbench/analog_io_page.h"
#include "workbench/main_window.h"
#include "workbench/value_tile.h"

namespace {

constexpr int TileInputs = 16;
constexpr int FirstRowTop = 15;
constexpr int SecondRowTop = 138;
constexpr int LeftMargin = 10;
constexpr int ReadOutTop = 27;

QString TileName(int input)
{
    return QStringLiteral("MeinFrame4_Sens%1").arg(input, 2, 10, QLatin1Char('0'));
}

// Five digits in hundredths; anything that is no number reads as 0.
float InputValue(const QString &value)
{
    bool ok = false;
    const double hundredths = QLocale().toDouble(value, &ok);
    return ok ? float(hundredths / 100.0) : 0.0f;
}

} // namespace

void TForm1::AlleFramesLoeschen()
{
    TabItem23->Text338->setVisible(true);
    HighestTileNo = 0;
    for (QPointer<TFrame4> &tile : ValueTiles) {
        if (!tile)
            continue;
        tile->hide();
        delete tile.data();
        tile.clear();
    }
}

// Inputs 1 to 8 fill the first row, 9 to 16 the second; an empty value only creates and places the tile.
void TForm1::FramesAktualisieren(const QString &sensorNo, const QString &value)
{
    TabItem23->Text338->setVisible(false);
    const int input = NumberOr(sensorNo, 0);
    if (input < 1 || input > TileInputs)
        return;

    QPointer<TFrame4> &tile = ValueTiles[input];
    if (!tile) {
        tile = new TFrame4(TabItem23->GroupBox39);
        tile->setObjectName(TileName(input));
        tile->MyCreate();
        tile->SetReadOutTop(ReadOutTop);
        HighestTileNo = std::max(HighestTileNo, input);
    }
    const int column = input <= 8 ? input - 1 : input - 9;
    const int x = TFrame4::DesignWidth * column + LeftMargin;
    const int y = input <= 8 ? FirstRowTop : SecondRowTop;
    tile->SetScale(TileScaleX, TileScaleY);
    tile->move(qRound(x * TileScaleX), qRound(y * TileScaleY));
    tile->show();

    if (!value.isEmpty())
        tile->WertAnzeigen(QStringLiteral("SENSOR %1").arg(input), 0, InputValue(value));
}

// Tiles of lower inputs that have not reported yet are created too, so the rows stay complete.
void TForm1::GroupBox39Resize()
{
    const QGroupBox *area = TabItem23->GroupBox39;
    TileScaleX = TileAreaBaseWidth > 0 ? area->width() / TileAreaBaseWidth : 1;
    TileScaleY = TileAreaBaseHeight > 0 ? area->height() / TileAreaBaseHeight : 1;
    for (int input = 1; input <= HighestTileNo; ++input)
        FramesAktualisieren(QString::number(input), {});
}
