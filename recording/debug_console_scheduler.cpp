#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <algorithm>

#include "link/clock.h"
#include "link/command_memo.h"
#include "link/regional.h"
#include "recording/command_text.h"
#include "recording/debug_console_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// The console's timed commands: each ticked row counts its interval down in one-second steps and queues its command
// when it is due; the queue sends one command per forced pause. The timer measures the elapsed time itself from the
// system's tick count, so late or merged timer events neither stretch the seconds nor the pause. It runs only while
// a row is ticked or a command waits: an idle program is not woken a hundred times a second.

namespace {

constexpr qint64 SecondMs = 1000;

bool RowTicked(const TForm19::CommandRow &line)
{
    return line.Active->isChecked();
}

} // namespace

int TForm19::TimeToSeconds(const QTime &time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
}

QTime TForm19::SecondsToTime(int seconds)
{
    return QTime::fromMSecsSinceStartOfDay(qBound(0, seconds, 86399) * 1000);
}

void TForm19::BefehlSenden(const QString &cmd)
{
    const QString command = CommandToSend(cmd);
    if (!command.isEmpty() && CommandQueue.size() < QueueLimit) {
        CommandQueue.append(command);
        RunSchedulerWhileBusy();
    }
}

void TForm19::CheckBoxChange(int row)
{
    CommandRow &line = Rows[size_t(row - 1)];
    if (line.Active->isChecked())
        line.RemainingSeconds = TimeToSeconds(line.Interval->time());
    RunSchedulerWhileBusy();
}

// A scheduler that starts begins a fresh second and a fresh pause: a row ticked then queues its command a whole
// interval later, and a command queued then leaves one pause later, as they would with the timer running all along.
void TForm19::RunSchedulerWhileBusy()
{
    const bool busy = !CommandQueue.isEmpty() || std::any_of(Rows.begin(), Rows.end(), RowTicked);
    if (busy == Timer1->isActive())
        return;
    if (busy) {
        LastTimerTick = Clock::Current().NowMs();
        SecondTicks = 0;
        PauseTicks = 0;
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void TForm19::ComboEditChangeTracking(int row)
{
    QComboBox *combo = Rows[size_t(row - 1)].Command;
    const QString text = combo->currentText();
    if (const QString command = ListLineCommand(text); command != text)
        combo->setEditText(command);
}

void TForm19::Button41Click()
{
    Memo2->clear();
}

void TForm19::Timer1Timer()
{
    const qint64 now = Clock::Current().NowMs();
    const qint64 elapsed = now - LastTimerTick;
    LastTimerTick = now;
    SecondTicks += elapsed;
    PauseTicks += elapsed;

    // The part of a second already gone is kept, so the steps keep to the clock; a tick more than a second late
    // still makes one step only.
    if (SecondTicks >= SecondMs) {
        SecondTicks %= SecondMs;
        SecondStep();
    }
    const int pause = SpinBox1->value();
    if (PauseTicks >= pause) {
        PauseTicks = 0;
        QueueStep();
    }
    if (pause == 0) {
        while (!CommandQueue.isEmpty())
            QueueStep();
    }
    RunSchedulerWhileBusy();
}

// Rows in row order, so that commands due in the same second are queued in row order.
void TForm19::SecondStep()
{
    for (CommandRow &line : Rows) {
        if (!line.Active->isChecked())
            continue;
        if (line.RemainingSeconds > 0)
            --line.RemainingSeconds;
        line.Remaining->setText(Regional::LongTime(SecondsToTime(line.RemainingSeconds)));
        if (line.RemainingSeconds == 0) {
            line.RemainingSeconds = TimeToSeconds(line.Interval->time());
            BefehlSenden(line.Command->currentText());
        }
    }
}

void TForm19::QueueStep()
{
    if (CommandQueue.isEmpty())
        return;
    const QString command = CommandQueue.takeFirst();
    if (Form1->ConnectionShown != 1)
        return;
    Form1->TcpUdpRsClient1Senden(command, 0);
    const qint64 now = Clock::Current().NowMs();
    const QString echo = ">>> " + command + " - (" + QString::number(now - LastQueueSendTick) + "ms)";
    LastQueueSendTick = now;
    if (!CheckBox12->isChecked())
        return;
    if (!CheckBox15->isChecked()) {
        Memo2->appendPlainText(echo);
        Memo2->ScrollToEnd();
    }
    if (DebugRecordEnabled == 1)
        ProcDatensatzAnlegen(echo);
}
