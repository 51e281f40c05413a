#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/number_text.h"
#include "projects/factory_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

constexpr int AcknowledgementTicks = 10; // 2 s per command
constexpr int RestartTicks = 140;        // 28 s for the controller's restart
constexpr int TicksPerSecond = 5;
constexpr int EndState = 110;

// A state's action that sends: the state moves on first, so that nothing the send shows (and no tick arriving
// meanwhile) can run the step twice; the awaited reply must come after this command.
void SendStep(TForm1 &form, int next, const QString &label, int progress, const std::function<void()> &send)
{
    SetTag(form.Timer3, next);
    form.FactoryReplyKey.clear();
    form.FactoryWaitTicks = 0;
    if (!label.isEmpty())
        form.TabItem18->Label8->setText(label);
    if (progress > 0)
        form.TabItem18->ProgressBar4->setValue(progress);
    send();
}

// Counts a tick of a waiting step. Past the limit the sequence gives up, once: it moves to its end before the
// warning, which waits for the operator.
bool StillWaiting(TForm1 &form, int limit, const QString &keyword)
{
    ++form.FactoryWaitTicks;
    if (form.FactoryWaitTicks <= limit)
        return true;
    SetTag(form.Timer3, EndState);
    Form7->MyShow("WARNING", "CONTROLLER DOES NOT RESPOND WITH:\n\r" + keyword, TForm7::AnswerOk);
    return false;
}

void Progress(TForm1 &form, int value, int next)
{
    SetTag(form.Timer3, next);
    form.TabItem18->ProgressBar4->setValue(value);
}

// The factory commands, each acknowledged by its own keyword, and what follows each acknowledgement.
struct AcknowledgedStep
{
    int State;
    const char *Awaited;
    const char *Label; // of the next command; empty: the label stays
    int Progress;      // 0: the bar stays
    std::function<void(TForm1 &)> Send;
};

const AcknowledgedStep AcknowledgedSteps[] = {
    {2, "FACID", "set facserial", 2,
     [](TForm1 &form) { form.TcpUdpRsClient1Senden("set,sys,facserial," + form.FactorySerialNo, 0); }},
    {3, "FACSERIAL", "set facdom", 3,
     [](TForm1 &form) { form.TcpUdpRsClient1Senden("set,sys,facdom," + form.FactoryYear, 0); }},
    {4, "FACDOM", "set fachw", 4,
     [](TForm1 &form) { form.TcpUdpRsClient1Senden("set,sys,fachw," + form.FactoryHardwareVersion, 0); }},
    {5, "FACHW", "set time", 5, [](TForm1 &form) { form.Button33Click(); }},
    {6, "TIME", "set date", 6, [](TForm1 &form) { form.Button34Click(); }},
    {7, "DATE", "", 0, [](TForm1 &form) { form.TcpUdpRsClient1Senden("get,sys,info", 0); }},
};

void Acknowledged(TForm1 &form, const AcknowledgedStep &step)
{
    if (!StillWaiting(form, AcknowledgementTicks, step.Awaited) || form.FactoryReplyKey != QLatin1String(step.Awaited))
        return;
    SendStep(form, step.State + 1, step.Label, step.Progress, [&] { step.Send(form); });
}

void WaitForRestart(TForm1 &form)
{
    if (!StillWaiting(form, RestartTicks, "NEW"))
        return;
    form.TabItem18->Label8->setText(
        QStringLiteral("set facreset (wait ... %1)").arg(form.FactoryWaitTicks / TicksPerSecond));
    if (form.ControllerNewFlag == 1)
        Progress(form, 9, 50);
}

// Equal data after a SET verify it; a GET alone only shows whether they differ.
void CompareReadBack(TForm1 &form)
{
    const FactoryPage *page = form.TabItem18;
    if (!ReadBackEqual(page->WriteColumn(), page->ReadColumn())) {
        Form7->MyShow("WARNING", "THE DATA READ BACK ARE NOT IDENTICAL!", TForm7::AnswerOk);
        return;
    }
    if (Tag(page->Button100) == 1)
        form.FactoryUnverified = 0;
}

void End(TForm1 &form)
{
    FactoryPage *page = form.TabItem18;
    SetTag(form.Timer3, 0);
    form.Timer3->stop();
    page->ProgressBar4->setValue(16);
    page->Label8->clear();
    page->Button100->setEnabled(true);
    page->Button99->setEnabled(true);
    if (Tag(page->Button100) != 1)
        return;
    SetTag(page->Button100, 0);
    if (form.FactoryUnverified == 0)
        form.SeriennummerSpeichern(NumberOr(page->Edit18->text(), 0));
}

} // namespace

// One step of the factory sequence per 200 ms tick; Timer3's Tag holds the state.
void TForm1::Timer3Timer()
{
    const int state = Tag(Timer3);
    for (const AcknowledgedStep &step : AcknowledgedSteps) {
        if (step.State == state) {
            Acknowledged(*this, step);
            return;
        }
    }
    switch (state) {
    case 1:
        SendStep(*this, 2, "set facid", 1, [this] { TcpUdpRsClient1Senden("set,sys,facid," + FactoryArticleNo, 0); });
        break;
    case 8:
        SetTag(Timer3, 9);
        break;
    case 9:
        SetTag(Timer3, 10);
        TabItem18->Text316->setText("MCU-Serie=" + QString::number(McuSeries));
        break;
    case 10:
        SendStep(*this, 11, "set facreset", 8, [this] {
            ControllerNewFlag = 0;
            TcpUdpRsClient1Senden("set,sys,facreset,1", 0);
        });
        break;
    case 11:
        WaitForRestart(*this);
        break;
    case 50:
        SetTag(Timer3, 100);
        TabItem18->ProgressBar4->setValue(10);
        TabItem18->Label8->setText("get info");
        Button99Click();
        break;
    case 100:
        Progress(*this, 11, 101);
        break;
    case 101:
        SetTag(Timer3, 102);
        TabItem18->Edit27->setText(ControllerTime);
        TabItem18->Edit28->setText(ControllerDate);
        break;
    case 102:
        Progress(*this, 12, 103);
        break;
    case 103:
        Progress(*this, 13, 104);
        break;
    case 104:
    case 105:
        Progress(*this, 14, state + 1);
        break;
    case 106:
        Progress(*this, 15, 109);
        TabItem18->Label8->setText("compare");
        CompareReadBack(*this);
        break;
    case 109:
        SetTag(Timer3, EndState);
        break;
    case EndState:
        End(*this);
        break;
    default:
        break;
    }
}
