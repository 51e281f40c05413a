#pragma once

#include "workbench/page.h"

class Circle;
class CommandMemo;
class ElidedText;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class Rectangle;

// DATA/DEBUG: command messages, controller functions, firmware, debug functions and error messages.
class DataDebugPage : public Page
{
public:
    explicit DataDebugPage(QWidget *parent = nullptr);

    // A note of the program's own in the command memo, such as a refused relay client or dropped received text; none
    // while STOP SCREEN OUTPUT holds the memo.
    void ShowNote(const QString &note);

    QGroupBox *CommandMessagesGroup;
    QGroupBox *GroupBox14;
    QGroupBox *FirmwareGroup;
    QGroupBox *DebugFunctionsGroup;
    QGroupBox *ErrorMessagesGroup;
    QLabel *Text74;         // "COMMAND:"
    QComboBox *ComboEdit15; // command line
    QPushButton *Button3;   // "SEND"
    QLabel *Text88;         // "DESCRIPTION:"
    ElidedText *Text75;     // the whole list line of the chosen command
    Circle *Circle16;       // receive indicator
    CommandMemo *Memo2;     // the controller's replies
    QCheckBox *CheckBox2;   // "SHOW TIMESTAMP"
    QCheckBox *CheckBox3;   // "SHOW COMMANDS"
    QCheckBox *CheckBox6;   // "SHOW SEPARATION LINE"
    QCheckBox *CheckBox4;   // "SHOW ONLY CURRENT DATA"
    QCheckBox *CheckBox5;   // "STOP SCREEN OUTPUT"
    Rectangle *Rectangle43; // highlight behind CheckBox5, blinking while the output is stopped
    QPushButton *Button40;  // "SAVE COMMANDMESSAGES TO FILE ..."
    QPushButton *Button41;  // "CLEAR COMMANDMESSAGES"
    QPushButton *Button42;  // "CLEAR ERRORMESSAGES"
    QPushButton *Button108; // "DEBUG INTERN", shown in internal mode only
    QPushButton *Button33;  // "SET TIME"
    QPushButton *Button34;  // "SET DATE"
    QPushButton *Button35;  // "SHOW INFO"
    QPushButton *Button36;  // "SHOW SETTING"
    QPushButton *Button37;  // "SHOW OWD"
    QPushButton *Button88;  // "DOWNLOAD FIRMWARE FILE ..."
    QPushButton *Button39;  // "SELECT FIRMWARE FILE ..."
    QLabel *Text133;        // the chosen file's name
    // Button49 lies over ProgressBar2 and Button56; a transfer hides it and so uncovers them.
    QProgressBar *ProgressBar2;
    QPushButton *Button56; // "CANCEL"
    QPushButton *Button49; // "START FIRMWARE-UPDATE"
    QLabel *Text134;       // the transfer's status
    QLabel *Text150;       // NAKs of the transfer, empty while there are none
    QListWidget *ListBox3; // the controller's error messages
    Circle *Circle15;      // lit for a moment by each error message
};
