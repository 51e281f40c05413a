#pragma once

#include "workbench/secondary_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Editor of a three-part special setting: the unit ("SYS" for the controller itself, else a device number), one of
// its outputs and a data value, kept in a read-only field as "unit,output,data" with "0" for "SYS". OK writes the
// field in red, so that the settings write sends it. The dialog does not wait: the main window stays usable.
class TForm9 : public SecondaryWindow
{
public:
    enum Mode { KalAlarmMode = 1, ActOutMode = 10, ActLedMode = 11 };

    TForm9();

    void MyShow(int mode);
    void Button17Click(); // OK
    void Button1Click();  // CANCEL
    void ComboEdit1KeyUp(int key);
    void ComboEdit2KeyUp(int key);
    void ComboEdit3KeyUp(int key);
    void ComboEdit1Change();

    int SpecialSettingMode = 0;
    QString SpecialSettingOldText; // the field's text when the dialog was opened

    QLabel *Text97; // title: the field's caption
    QLabel *Text1;
    QLabel *Text2;
    QLabel *Text3;
    QComboBox *ComboEdit1; // unit
    QComboBox *ComboEdit2; // output
    QComboBox *ComboEdit3; // data
    QPushButton *Button17; // "OK"
    QPushButton *Button1;  // "CANCEL"

private:
    // The field the current mode edits; none for another mode.
    QLineEdit *Field() const;
    bool SystemChosen() const;
};
