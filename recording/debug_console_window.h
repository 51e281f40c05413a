#pragma once

#include "workbench/secondary_window.h"

class Circle;
class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class Rectangle;

// Debug console: timed commands, their queue and the command record.
class TForm19 : public SecondaryWindow
{
public:
    TForm19();

    // Keeps the console settings in the user settings; runs at every close request of the main window.
    void MyClose() {}
    // Appends one line to the command record.
    void ProcDatensatzAnlegen(const QString &text);

    QWidget *MessagesPanel; // left part: the receive indicator over the memo
    QPlainTextEdit *Memo2;
    Circle *Circle16;       // receive indicator
    QGroupBox *GroupBox16;  // "DEBUG FUNCTIONS"
    QCheckBox *CheckBox11;  // "SHOW TIMESTAMP"
    QCheckBox *CheckBox14;  // "SHOW SEPARATION LINE"
    QCheckBox *CheckBox13;  // "SHOW ONLY CURRENT DATA"
    QCheckBox *CheckBox15;  // "STOP SCREEN OUTPUT"
    Rectangle *Rectangle43; // highlight behind CheckBox15, blinking while the output is stopped

    quint8 DebugRecordEnabled = 0; // 1 while received lines are recorded
};
