#pragma once

#include "workbench/secondary_window.h"

class QPlainTextEdit;
class QPushButton;

// Terms and read-me viewer: the program's terms, or once a read-me that the firmware download left behind.
class TForm5 : public SecondaryWindow
{
public:
    TForm5();

    // A read-me text waiting to be shown once (and then deleted) at the next showing; empty for the terms.
    QString ReadMeFileName;

    QPlainTextEdit *Memo1;
    QPushButton *Button17; // "CLOSE"

    void FormShow();
    void Button17Click();

protected:
    void showEvent(QShowEvent *event) override;
};
