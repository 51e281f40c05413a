#include <QComboBox>

#include "link/command_value.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/number_text.h"
#include "link/shapes.h"
#include "workbench/main_window.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

// Any text that is no whole number reads as this, and so does the number itself.
constexpr int NoLimit = -9999;

// A limit typed a moment ago passes its range re-check first, so an out-of-range value is never sent.
void SendAlarmLimit(TForm1 &form, QComboBox *editor, const QString &prefix)
{
    form.SettingsRangeCheckNow(editor);
    const QString text = editor->currentText();
    if (NumberOr(text, NoLimit) == NoLimit) {
        Form7->MyShow("INFORMATION", "INVALID INPUT VALUE.", TForm7::AnswerOk);
        return;
    }
    form.TcpUdpRsClient1Senden(prefix + CommandValue(text).left(10), 0);
    SetOpacity(form.TabItem25->Rectangle58, 1);
}

} // namespace

void TForm1::Button119Click()
{
    SendAlarmLimit(*this, TabItem25->ComboEdit28, "set,sys,tempmin,");
}

void TForm1::Button120Click()
{
    SendAlarmLimit(*this, TabItem25->ComboEdit29, "set,sys,tempmax,");
}

void TForm1::Button121Click()
{
    SendAlarmLimit(*this, TabItem25->ComboEdit30, "set,sys,hummax,");
}

void TForm1::Button122Click()
{
    SendAlarmLimit(*this, TabItem25->ComboEdit31, "set,sys,dpmax,");
}

// Anything but "ON", an empty editor included, switches the system alarm off.
void TForm1::Button123Click()
{
    const bool on = TabItem25->ComboEdit32->currentText() == u"ON";
    TcpUdpRsClient1Senden(on ? "set,sys,sysalarm,1" : "set,sys,sysalarm,0", 0);
    SetOpacity(TabItem25->Rectangle58, 1);
}
