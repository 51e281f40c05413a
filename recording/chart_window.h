#pragma once

#include "workbench/secondary_window.h"

class QCheckBox;

// Chart window: live chart lines fed from reply lines and MODBUS polling.
class TForm16 : public SecondaryWindow
{
public:
    TForm16();

    // Keeps the chart settings in the user settings; runs at every close request of the main window.
    void MyClose() {}
    // Takes one reply line (printable characters only) for the chart lines.
    void Chartdarstellung(const QString &line);
    void CheckBox14Change();

    QCheckBox *CheckBox14; // "MODBUS PROTOCOL"
};
