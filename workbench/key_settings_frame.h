#pragma once

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class Rectangle;

// KEY SETTINGS: the key values of a controller, on the SETTING/KEY tab, which stays hidden. The controller has no
// commands for them, so only the two EDIT buttons act: they open the special-setting dialog for their field. The
// controls are named "Frame11." and their member's name, since the main page of SETTING has controls of those names.
class TFrame1 : public QGroupBox
{
public:
    explicit TFrame1(QWidget *parent = nullptr);

    void Button1Click();  // EDIT beside ACTOUT
    void Button90Click(); // EDIT beside ACTLED

    QComboBox *ComboEdit5; // FAST
    QComboBox *ComboEdit1; // MODE
    QComboBox *ComboEdit2; // STATUS
    QLineEdit *Edit17;     // ACTOUT, a three-part setting edited only through the dialog
    QPushButton *Button1;
    QLineEdit *Edit1; // ACTLED, likewise
    QPushButton *Button90;
    QComboBox *ComboEdit6; // OUTONTIME
    QPushButton *Button17; // "LOAD FROM CONTROLLER"
    QPushButton *Button18; // "TRANSMIT TO CONTROLLER"
    QPushButton *Button19; // "SAVE PERMANENT"
    QProgressBar *ProgressBar1;
    Rectangle *Rectangle40;
};
