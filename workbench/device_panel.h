#pragma once

#include <QChar>
#include <QString>

// The layout of the selected device's data-and-control panel, read from its article's row of the product table.
struct PanelCode
{
    QChar Type;       // "1" push-button outputs, "2" switch outputs, "3" outputs with STOP, "4" shutters with status
    int Channels = 0; // 0 to 8
    int AnalogOutputs = 0;
    QString StateValueCode;  // one character
    int StateValueIndex = 0; // the code as a number, -1 when it is no digit
    int ControlMode = 0;
    int PanelValue = 0; // the sliders' maximum
};

// A code cell of fewer than five characters is padded on the left with "0".
PanelCode ReadPanelCode(const QString &codeCell, const QString &valueCell);

// Colours the channel indicators and writes the shutter status texts from the selected device's values.
void UpdateKeyLeds();
