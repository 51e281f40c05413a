/*
 * Turns clicks on the channel buttons and the analog SET buttons into text commands for the
 * controller. For the outputs of a device, SelectedOwdNo and OwdControlMode choose the command,
 * and a mode without a matching one sends nothing. Moving a slider only rewrites the text that
 * shows its value; the value goes out when its button is clicked. Where a device reports no
 * channel states, a press lights the channel's indicator and the tick method later turns it
 * silver.
 */
#include <QLabel>
#include <QLocale>
#include <QSlider>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/countdown.h"
#include "link/shapes.h"
#include "workbench/analog_io_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"

namespace {

constexpr int SwitchMode = 1;
constexpr int ShutterMode = 6;
constexpr int ShutterChannels = 4;
// Seconds a pressed channel's indicator stays lit when the device reports no channel states.
constexpr int PressFeedbackTicks = 2;

// Two bits per shutter channel, channel 1 in the lowest: 2 up, 1 down, 3 stop.
int ShutterCode(int channel, TForm1::ChannelKey key)
{
    // Channel 3 with On gives 2 << 4 = 32; the bits of the other channels stay 0.
    const int command = key == TForm1::ChannelKey::On ? 2 : key == TForm1::ChannelKey::Off ? 1 : 3;
    return command << (2 * (channel - 1));
}

} // namespace

void TForm1::ChannelButtonClick(int channel, ChannelKey key)
{
    const int device = SelectedOwdNo;
    // Channels count from 1 here but from 0 in this command, so channel 1 goes out as 0. Stop has
    // no switch command.
    if (OwdControlMode == SwitchMode && key != ChannelKey::Stop) {
        TcpUdpRsClient1Senden(
            QStringLiteral("set,owd,out,%1,%2,%3").arg(device).arg(channel - 1).arg(key == ChannelKey::On ? 1 : 0), 0);
    } else if (OwdControlMode == ShutterMode && channel <= ShutterChannels) {
        TcpUdpRsClient1Senden(QStringLiteral("set,owd,sht,%1,%2").arg(device).arg(ShutterCode(channel, key)), 0);
    }
    if (OwdStateValueIndex == 0) {
        Circle *indicator = TabItem4->TabItem20->Channels()[size_t(channel - 1)].Indicator;
        indicator->SetFill(Colours::Active);
        // ChannelIndicatorsTick counts this tag down; another press sets it to the full count
        // again.
        SetTag(indicator, PressFeedbackTicks);
    }
}

void TForm1::ChannelIndicatorsTick()
{
    for (const PanelChannel &channel : TabItem4->TabItem20->Channels()) {
        if (CountDownTag(channel.Indicator))
            channel.Indicator->SetFill(Colours::Silver);
    }
}

void TForm1::TrackBar1Change()
{
    AnalogIoPage *page = TabItem23;
    // At 250 the text reads "250 (2.50 V)", with the decimal sign of the locale.
    const int value = page->TrackBar1->value();
    page->Text56->setText(QStringLiteral("%1 (%2 V)").arg(value).arg(QLocale().toString(value / 100.0, 'f', 2)));
}

void TForm1::Button15Click()
{
    // Sends the slider's step, not volts: 250 stands for 2.5 V.
    TcpUdpRsClient1Senden(QStringLiteral("set,sys,outA,%1").arg(TabItem23->TrackBar1->value()), 0);
}

void TForm1::TrackBar2Change()
{
    OwdStandardPage *panel = TabItem4->TabItem20;
    panel->Text129->setText(QString::number(panel->TrackBar2->value()));
}

void TForm1::TrackBar3Change()
{
    OwdStandardPage *panel = TabItem4->TabItem20;
    panel->Text131->setText(QString::number(panel->TrackBar3->value()));
}

// The first analog output: its command depends on how the article's outputs are driven.
void TForm1::Button23Click()
{
    const int value = TabItem4->TabItem20->TrackBar2->value();
    const int device = SelectedOwdNo;
    QString command;
    // Modes 2, 3 and 5 name only the device and the value; the dimmer command also names the
    // output, 1 here and 2 in Button24Click.
    switch (OwdControlMode) {
    case 2:
        command = QStringLiteral("set,owd,outa,%1,%2").arg(device).arg(value);
        break;
    case 3:
        command = QStringLiteral("set,owd,outama,%1,%2").arg(device).arg(value);
        break;
    case 4:
        command = QStringLiteral("set,owd,dim,%1,1,%2").arg(device).arg(value);
        break;
    case 5:
        command = QStringLiteral("set,owd,outpwm,%1,%2").arg(device).arg(value);
        break;
    default:
        return;
    }
    TcpUdpRsClient1Senden(command, 0);
}

// Only dimmers have a second output.
void TForm1::Button24Click()
{
    if (OwdControlMode == 4)
        TcpUdpRsClient1Senden(
            QStringLiteral("set,owd,dim,%1,2,%2").arg(int(SelectedOwdNo)).arg(TabItem4->TabItem20->TrackBar3->value()),
            0);
}
