#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/countdown.h"
#include "link/serial_port.h"
#include "link/shapes.h"
#include "link/stop_output_highlight.h"
#include "projects/factory_page.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/windows.h"

namespace {

// The finder is asked for its state every 16 seconds, the first time one second after a device was chosen, and
// only while its page is in front: nobody would see the answer otherwise.
void ProbeSensorFinder(TForm1 &form)
{
    ++form.FinderProbeTick;
    OwdDevicesPage *devices = form.TabItem4;
    const bool finderShown = form.TabControl1->currentWidget() == form.TabItem5 &&
                             devices->TabControl6->currentWidget() == devices->TabItem21;
    if (form.SelectedOwdNo > 0 && (form.FinderProbeTick & 15) == 1 && form.SensorFinderActive == 1 && finderShown &&
        form.ConnectionShown == 1)
        form.TcpUdpRsClient1Senden("get,owd,findowd," + QString::number(form.SelectedOwdNo) + ",100", 0);
}

// No finder data came after the device was chosen. A note that is already showing (the device has no finder,
// no device is chosen) is left as it is.
void ShowFinderNotAnswering(TForm1 &form)
{
    OwdSensorFinderPage *finder = form.TabItem4->TabItem21;
    QLabel *note = finder->Text308;
    if (!note->text().isEmpty() && Opacity(note) > 0)
        return;
    note->setText("AUTO-VASKOR NOT ACTIVATED IN SETTINGS");
    SetOpacity(note, 1);
    finder->Circle19->SetFill(Colours::Inactive);
}

// Lit while its Tag counts down, grey again in the tick the Tag reaches 0.
void FadeActivityIndicator(Circle *indicator)
{
    if (Tag(indicator) <= 0)
        return;
    indicator->SetFill(Colours::Active);
    if (CountDownTag(indicator))
        indicator->SetFill(Colours::Silver);
}

void MoveCommandCaretToEnd(QComboBox *commandLine)
{
    // Position 100 lies behind any command; the edit ignores a position past its end, so it is kept within.
    QLineEdit *edit = commandLine->lineEdit();
    edit->setCursorPosition(qMin(100, int(edit->text().size())));
}

} // namespace

// Connection display, countdowns and delayed actions, once a second.
void TForm1::Timer1Timer()
{
    ProbeSensorFinder(*this);
    if (CountDown(FinderReplyTimeout))
        ShowFinderNotAnswering(*this);
    TabItem18->Edit20->setText(QTime::currentTime().toString("hh:mm:ss"));
    BlinkStopOutput(TabItem8->CheckBox5, TabItem8->Rectangle43);
    BlinkStopOutput(Form19->CheckBox15, Form19->Rectangle43);
    LoadAllStep();
    if (CountDown(FirmwareCheckDelay))
        Button46Click();
    // The connect button's lock.
    if (CountDownTag(Button5))
        Button5->setEnabled(true);
    ShowConnectionState();
    ChannelIndicatorsTick();
}

// Delayed requests, the connect sequence, polling of the controller's input and the timed sequences, every 100 ms.
void TForm1::Timer2Timer()
{
    if (CountDown(ChartOpenDelay))
        Form16->show();
    if (RelayRequest == 1) {
        RelayRequest = 0;
        VerbindeUeberVelantor();
    }
    if (CountDown(SysDataRequestDelay))
        TcpUdpRsClient1Senden("get,sys,data", 0);
    if (CountDown(OwdDataRequestDelay))
        TcpUdpRsClient1Senden("get,owd,data," + QString::number(SelectedOwdNo), 0);
    if (CountDown(SettingsCompareDelay))
        VergleicheFileConttrollerSettings();
    if (CountDown(FwUploadStartDelay))
        StartFirmwareTransfer();
    Serial->SerialPoll();
    ShowBootStatus();
    if (CountDown(OwdListReloadDelay))
        Button20Click();
    if (CommandCaretToEnd == 1) {
        CommandCaretToEnd = 0;
        MoveCommandCaretToEnd(TabItem8->ComboEdit15);
    }
    for (Circle *indicator : {TabItem8->Circle15, TabItem8->Circle16, Form19->Circle16})
        FadeActivityIndicator(indicator);
    ConnectSequenceStep();
    SettingsWriteStep();
    SettingsRangeCheckStep();
    // A firmware transfer reads the connection itself.
    if (FwUploadState == 0) {
        TcpPoll();
        UdpHandOver();
        ReportDroppedText();
    }
    OwdRestoreStep();
    RelayQueueStep();
}
