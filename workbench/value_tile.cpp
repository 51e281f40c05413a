#include "workbench/value_tile.h"

#include <QLCDNumber>
#include <QLabel>
#include <QLinearGradient>
#include <cmath>

namespace {

constexpr quint32 DimGrey = 0xFF696969;
constexpr quint32 LightGreen = 0xFF90EE90;

} // namespace

TFrame4::TFrame4(QWidget *parent)
    : QFrame(parent)
{
    Text7 = new QLabel("---", this);
    Text7->setObjectName("Text7");
    Text7->setFont(QFont("Arial"));
    TMSFNCWidgetLCDLabel1 = new QLCDNumber(this);
    TMSFNCWidgetLCDLabel1->setObjectName("TMSFNCWidgetLCDLabel1");
    Text7->setBuddy(TMSFNCWidgetLCDLabel1);
    PlaceParts();
}

void TFrame4::MyCreate()
{
    QLCDNumber *readOut = TMSFNCWidgetLCDLabel1;
    readOut->setDigitCount(7);
    readOut->setSegmentStyle(QLCDNumber::Filled);
    readOut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QLinearGradient background(0, 0, 0, 1);
    background.setCoordinateMode(QGradient::ObjectMode);
    background.setColorAt(0, Qt::black);
    background.setColorAt(1, QColor::fromRgba(DimGrey));
    QPalette palette = readOut->palette();
    palette.setBrush(QPalette::Window, background);
    palette.setColor(QPalette::Light, QColor::fromRgba(DimGrey));
    palette.setColor(QPalette::Dark, QColor::fromRgba(DimGrey));
    readOut->setPalette(palette);
    readOut->setAutoFillBackground(true);
    PaintSegments(DimGrey);
    ShowReading(QStringLiteral("0.00"));
}

void TFrame4::WertAnzeigen(const QString &name, int flag, float value)
{
    Text7->setText(name);
    const bool shown = flag == 0;
    PaintSegments(shown ? LightGreen : DimGrey);
    ShowReading(QString::number(shown ? std::round(value * 100.0) / 100.0 : 0.0, 'f', 2));
}

// The read-out would tell the accessibility layer its value as a bare number ("12.3" for "12.30"); it is named
// with the text it shows instead. Every naming is announced, and an input sends the same reading again and again.
void TFrame4::ShowReading(const QString &text)
{
    TMSFNCWidgetLCDLabel1->display(text);
    if (TMSFNCWidgetLCDLabel1->accessibleName() != text)
        TMSFNCWidgetLCDLabel1->setAccessibleName(text);
}

void TFrame4::SetScale(double scaleX, double scaleY)
{
    // Every value of an input sets the scale; placing the parts again for the same one would only ask for layout.
    if (scaleX == ScaleX && scaleY == ScaleY)
        return;
    ScaleX = scaleX;
    ScaleY = scaleY;
    PlaceParts();
}

void TFrame4::SetReadOutTop(int top)
{
    ReadOutTop = top;
    PlaceParts();
}

void TFrame4::PlaceParts()
{
    const auto scaled = [this](int x, int y, int width, int height) {
        return QRect(qRound(x * ScaleX), qRound(y * ScaleY), qRound(width * ScaleX), qRound(height * ScaleY));
    };
    setFixedSize(qRound(DesignWidth * ScaleX), qRound(DesignHeight * ScaleY));
    Text7->setGeometry(scaled(1, 1, 117, 26));
    TMSFNCWidgetLCDLabel1->setGeometry(scaled(1, ReadOutTop, 117, 50));
}

void TFrame4::PaintSegments(quint32 argb)
{
    SegmentFill = argb;
    QPalette palette = TMSFNCWidgetLCDLabel1->palette();
    // Every value line of an input comes here; setting an unchanged palette still costs a style update.
    if (palette.color(QPalette::WindowText).rgba() == argb)
        return;
    palette.setColor(QPalette::WindowText, QColor::fromRgba(argb));
    TMSFNCWidgetLCDLabel1->setPalette(palette);
}
