#include <QDateTime>

#include "link/colours.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "workbench/controller_commands.h"
#include "workbench/digital_io_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

// An output that is off is switched on; one that is on, or not reported yet, is switched off. The LED changes
// only with the controller's reply.
void ToggleOutput(TForm1 &form, int output, const Circle *led)
{
    const char *state = led->Fill() == Colours::Inactive ? ",1" : ",0";
    form.TcpUdpRsClient1Senden(QStringLiteral("set,sys,out,%1").arg(output) + state, 0);
}

} // namespace

void TForm1::Text45Click()
{
    ToggleOutput(*this, 1, TabItem12->Circle1);
}

void TForm1::Text46Click()
{
    ToggleOutput(*this, 2, TabItem12->Circle2);
}

void TForm1::Text47Click()
{
    ToggleOutput(*this, 3, TabItem12->Circle3);
}

void TForm1::Text48Click()
{
    ToggleOutput(*this, 4, TabItem12->Circle4);
}

void TForm1::Text49Click()
{
    ToggleOutput(*this, 5, TabItem12->Circle5);
}

void TForm1::Button33Click()
{
    TcpUdpRsClient1Senden(TimeCommand(QTime::currentTime()), 0);
}

void TForm1::Button34Click()
{
    TcpUdpRsClient1Senden(DateCommand(QDate::currentDate()), 0);
}

void TForm1::Button35Click()
{
    TcpUdpRsClient1Senden("get,sys,info", 0);
}

void TForm1::Button36Click()
{
    TcpUdpRsClient1Senden("get,sys,setting", 0);
}

void TForm1::Button37Click()
{
    TcpUdpRsClient1Senden("get,owb,listall1", 0);
}

// "LOAD FACTORY SETTINGS": the controller forgets everything, so the workbench forgets what it had loaded.
void TForm1::Button38Click()
{
    if (Form7->MyShow("WARNING", "ARE YOU SURE PLEASE CLICK \"YES\" FOR RESET TO FACTORY SETTINGS!",
                      TForm7::AnswerNo | TForm7::AnswerYes) != TForm7::AnswerYes)
        return;
    TcpUdpRsClient1Senden("set,sys,loaddefault,1", 0);
    InfoLoaded = 0;
    SettingsLoaded = 0;
    OwdListLoaded = 0;
}
