#pragma once

#include "workbench/secondary_window.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

// The support-mail form: the user types a message for the maker's support and asks for the mail. The mail itself
// is built and sent by the main window once the load-all sequence has read the controller afresh.
class TForm8 : public SecondaryWindow
{
public:
    TForm8();

    void Button1Click();  // "CLEAR MESSAGE"
    void Button45Click(); // "SEND SUPPORT E-MAIL": consent, then the request to the load-all sequence

    // The message, its lines joined by CR LF.
    QString MessageText() const;

    QGroupBox *MessageGroup;
    QPlainTextEdit *Memo1; // keeps its text between openings, until CLEAR MESSAGE
    QPushButton *Button1;
    QPushButton *Button45;

protected:
    void showEvent(QShowEvent *event) override;
};
