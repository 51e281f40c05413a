#pragma once

#include <QFrame>

class QLabel;
class QLCDNumber;

// The tile of one analog input: a caption above a seven-segment read-out. Its design size is 120 x 83 units;
// SetScale stretches it and its parts by the tile area's scale. Screen readers read the read-out as shown, labelled
// by the caption.
class TFrame4 : public QFrame
{
    Q_OBJECT
public:
    static constexpr int DesignWidth = 120;
    static constexpr int DesignHeight = 83;

    explicit TFrame4(QWidget *parent = nullptr);

    // The read-out's off segments are dim grey and its format has two decimals.
    void MyCreate();
    // Caption and value; any flag but 0 shows 0 on dim grey.
    void WertAnzeigen(const QString &name, int flag, float value);
    void SetScale(double scaleX, double scaleY);
    // The read-out's top edge within the tile, in design units.
    void SetReadOutTop(int top);

    // The colour of the lit segments.
    quint32 ReadOutFill() const { return SegmentFill; }

    QLabel *Text7;
    QLCDNumber *TMSFNCWidgetLCDLabel1;

private:
    void PlaceParts();
    void PaintSegments(quint32 argb);
    void ShowReading(const QString &text);

    double ScaleX = 1;
    double ScaleY = 1;
    int ReadOutTop = 31;
    quint32 SegmentFill = 0xFF696969;
};
