#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "link/command_value.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/serial_port.h"
#include "link/shapes.h"
#include "workbench/digital_io_page.h"
#include "workbench/editor_state.h"
#include "workbench/general_reset_page.h"
#include "workbench/main_window.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/special_setting_dialog.h"
#include "workbench/windows.h"

namespace {

// Only the two TRANSMIT buttons test the connection themselves: they start a run of many commands.
bool ConnectedForTransmit(const TForm1 &form)
{
    if (form.Serial->SerialConnected == 1 || form.NetConnected == 1)
        return true;
    Form7->MyShow("INFORMATION", "PLEASE CONNECT TO CONTROLLER.", TForm7::AnswerOk);
    return false;
}

// A write run starts at its first state with its bar shown empty; a press during a run is ignored, as a restart
// would send the bus stop again in the middle of the run. False when nothing was started.
bool StartWriteRun(TForm1 &form, int firstState, QProgressBar *bar)
{
    form.FocusMove();
    if (form.SettingsWriteState != 0 || !ConnectedForTransmit(form))
        return false;
    form.SettingsRangeCheckNow();
    form.SettingsWriteState = firstState;
    bar->setValue(0);
    SetOpacity(bar, 1);
    return true;
}

} // namespace

// "LOAD FROM CONTROLLER": with Tag 1 it only empties the settings editors (a new link, nothing asked yet).
void TForm1::Button17Click()
{
    FocusMove();
    SettingsMainPage *page = TabItem13;
    if (Tag(page->Button17) != 1)
        TcpUdpRsClient1Senden("get,sys,setting", 0);
    SetTag(page->Button17, 0);
    for (QWidget *editor : std::initializer_list<QWidget *>{
             page->ComboEdit1, page->ComboEdit2, page->ComboEdit3, page->ComboEdit4, page->ComboEdit5, page->ComboEdit6,
             page->ComboEdit7, page->ComboEdit8, page->ComboEdit9, page->ComboEdit10, page->ComboEdit11,
             page->ComboEdit12, page->ComboEdit13, page->ComboEdit17, page->ComboEdit27, page->Edit17})
        EmptyEditor(editor);
}

// "TRANSMIT TO CONTROLLER": starts the write of the edited settings.
void TForm1::Button18Click()
{
    SettingsMainPage *page = TabItem13;
    if (!StartWriteRun(*this, 1, page->ProgressBar1))
        return;
    for (QWidget *button : std::initializer_list<QWidget *>{page->Button17, page->Button19, TabItem15->Button16})
        button->setVisible(false);
    SetOpacity(page->Rectangle40, 0);
}

void TForm1::Button19Click()
{
    TcpUdpRsClient1Senden("set,sys,save", 0);
}

void TForm1::Button90Click()
{
    Form9->MyShow(TForm9::KalAlarmMode);
}

void TForm1::Button102Click()
{
    FocusMove();
    TcpUdpRsClient1Senden("get,owd,findset,100", 0);
    SensorFinderSettingsPage *page = TabItem19;
    for (QWidget *editor :
         std::initializer_list<QWidget *>{page->ComboEdit21, page->ComboEdit20, page->ComboEdit19, page->ComboEdit18,
                                          page->ComboEdit22, page->ComboEdit26, page->ComboEdit25, page->ComboEdit24})
        EmptyEditor(editor);
}

void TForm1::Button103Click()
{
    SensorFinderSettingsPage *page = TabItem19;
    if (StartWriteRun(*this, 100, page->ProgressBar5))
        page->Button102->setVisible(false);
}

void TForm1::Button16Click()
{
    FocusMove();
    if (Form7->MyShow("QUESTION", "ARE YOU SURE PLEASE CLICK \"YES\" FOR LOAD FACTORY DEFAULTS",
                      TForm7::AnswerNo | TForm7::AnswerYes) == TForm7::AnswerYes)
        TcpUdpRsClient1Senden("set,sys,facreset,1", 0);
}

void TForm1::Button93Click()
{
    TcpUdpRsClient1Senden("get,sys,dio", 0);
}

void TForm1::Button14Click()
{
    TcpUdpRsClient1Senden("set,sys,dio," + CommandValue(TabItem12->ComboEdit16->currentText()), 0);
}
