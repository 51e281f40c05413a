#pragma once

#include <QSize>
#include <QStringList>
#include <QTime>
#include <array>

#include "link/reentry_guard.h"
#include "workbench/secondary_window.h"

class Circle;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class CommandMemo;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QTimer;
class Rectangle;
struct StoredBounds;

// Debug console: ten commands sent repeatedly at their own intervals through a queue with a forced pause between
// sends, the controller's replies in a memo, and a record of both in a CSV file. Its timer runs, shown or not,
// while a row is ticked or a command waits.
class TForm19 : public SecondaryWindow
{
public:
    TForm19();

    // ---- scheduler and queue
    // One 10 ms tick: the rows' one-second countdowns, then the queue.
    void Timer1Timer();
    // Queues a command (without blanks, LF and CR) while the queue holds fewer than 20; an empty one is not queued.
    void BefehlSenden(const QString &cmd);
    // The ten rows' handlers (CheckBox1Change ... CheckBox10Change, ComboEdit1ChangeTracking ...), row 1 to 10.
    void CheckBoxChange(int row);
    void ComboEditChangeTracking(int row);
    void Button41Click(); // "CLEAR COMMANDMESSAGES"
    static int TimeToSeconds(const QTime &time);
    static QTime SecondsToTime(int seconds);

    // ---- settings and record
    void FormShow();
    // Keeps the console settings in the user settings once they were loaded in this run; also runs at every close
    // request of the main window.
    void MyClose();
    void FormClose();
    void CheckBox16Change(); // "WRITE COMMANDMESSAGES TO FILE"
    // Appends one line to the record.
    void ProcDatensatzAnlegen(const QString &text);
    void Button6Click(); // "OPEN DIRECTORY IN WINDOWS EXPLORER"

    static constexpr int RowCount = 10;
    // The person cannot drag the window smaller than this.
    static constexpr QSize SizeLimits{800, 700};
    static constexpr int QueueLimit = 20;

    struct CommandRow
    {
        QCheckBox *Active = nullptr;
        QComboBox *Command = nullptr;
        QTimeEdit *Interval = nullptr;
        QLabel *Remaining = nullptr;
        qint32 RemainingSeconds = 0; // until the command is due
    };
    std::array<CommandRow, RowCount> Rows; // row 1 first

    QWidget *MessagesPanel; // left part: the receive indicator and title over the memo
    Circle *Circle16;       // receive indicator
    QLabel *Text74;         // "COMMANDMESSAGES:"
    CommandMemo *Memo2;
    QGroupBox *GroupBox14; // "SEND COMMANDS"
    QLabel *Text3;
    QLabel *Text13;
    QLabel *Text14;
    QLabel *Text12;
    QSpinBox *SpinBox1;     // forced pause between commands, ms
    QGroupBox *GroupBox16;  // "DEBUG FUNCTIONS"
    QCheckBox *CheckBox11;  // "SHOW TIMESTAMP"
    QCheckBox *CheckBox12;  // "SHOW COMMANDS"
    QCheckBox *CheckBox14;  // "SHOW SEPARATION LINE"
    QCheckBox *CheckBox13;  // "SHOW ONLY CURRENT DATA"
    QCheckBox *CheckBox15;  // "STOP SCREEN OUTPUT"
    Rectangle *Rectangle43; // highlight behind CheckBox15, blinking while the output is stopped
    QCheckBox *CheckBox16;  // "WRITE COMMANDMESSAGES TO FILE"
    QPushButton *Button6;   // "OPEN DIRECTORY IN WINDOWS EXPLORER"
    QPushButton *Button41;  // "CLEAR COMMANDMESSAGES"
    QTimer *Timer1;         // 10 ms, while a row is ticked or a command waits

    QStringList CommandQueue; // oldest first
    QString DebugRecordFileName;
    quint8 DebugRecordEnabled = 0;  // 1 while received lines and sent commands are recorded
    quint8 DebugSettingsLoaded = 0; // 1 once the window was shown in this run

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildCommandRows();
    void BuildDebugFunctions();
    void PlaceStoredBounds(const StoredBounds &stored);
    // Starts the timer while a row is ticked or a command waits, and stops it when neither.
    void RunSchedulerWhileBusy();
    void SecondStep();
    // Takes the first queued command and sends it while the connection is shown as established.
    void QueueStep();
    void ShowRecordFailure(const QString &reason);

    ReentryGuard Timer1Guard;
    // Milliseconds of the system's tick count.
    qint64 LastTimerTick = 0;
    qint64 SecondTicks = 0;
    qint64 PauseTicks = 0;
    qint64 LastQueueSendTick = 0;
    bool RecordFailureShown = false; // once per run of failed lines
    bool RecordNoteOpen = false;     // a failure note is queued or waits for its OK
};
