#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "link/command_value.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_restore_page.h"
#include "workbench/editor_state.h"
#include "workbench/general_reset_page.h"
#include "workbench/main_window.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

namespace {

struct WrittenSetting
{
    int State;
    QWidget *Editor;
    bool IsSwitch; // "ON" and "OFF" are sent as 1 and 0
    const char *Prefix;
};

// The editors in the order they are written, each at its own state of the run.
std::array<WrittenSetting, 18> WrittenSettings(const TForm1 &form)
{
    const SettingsMainPage *main = form.TabItem13;
    const SensorFinderSettingsPage *finder = form.TabItem19;
    return {{{3, main->ComboEdit1, true, "set,sys,kalsend,"},
             {5, main->ComboEdit2, false, "set,sys,kalsendtime,"},
             {7, main->ComboEdit3, true, "set,sys,kalrec,"},
             {9, main->ComboEdit4, false, "set,sys,kalrectime,"},
             {11, main->ComboEdit5, true, "set,sys,dataprint,"},
             {13, main->ComboEdit6, false, "set,sys,datatime,"},
             {15, main->ComboEdit7, false, "set,owb,polltime,"},
             {17, main->ComboEdit8, false, "set,owb,search,"},
             {19, main->ComboEdit9, false, "set,owb,searchtime,"},
             {21, main->ComboEdit10, false, "set,owd,format,"},
             {23, main->ComboEdit11, true, "set,owd,DS2408INV,"},
             {25, main->ComboEdit12, true, "set,owb,owdid,"},
             {27, main->ComboEdit13, false, "set,sys,debug,"},
             {29, main->ComboEdit17, true, "set,owb,autovaskor,"},
             {31, main->ComboEdit27, true, "set,owb,autovaskor3,"},
             {33, main->Edit17, false, "set,sys,kalalarm,"},
             {100, finder->ComboEdit20, false, "set,owd,findset,2,"},
             // The controller's command for this setting begins with a capital letter.
             {102, finder->ComboEdit19, false, "Set,owd,findset,3,"}}};
}

QString SentValue(const WrittenSetting &setting)
{
    const QString text = EditorText(setting.Editor);
    if (!setting.IsSwitch)
        return CommandValue(text);
    if (text == u"ON")
        return QStringLiteral("1");
    if (text == u"OFF")
        return QStringLiteral("0");
    return {};
}

constexpr int SettingsRunEnd = 46;
constexpr int FinderRunEnd = 104;

void Note(const char *text)
{
    Form7->MyShow("INFO", text, 0);
}

// The editor of this state: written when edited and not empty. Returns the next state: the wait after a
// written editor, or straight the next editor.
int WriteEditor(TForm1 &form, int state)
{
    for (const WrittenSetting &setting : WrittenSettings(form)) {
        if (setting.State != state)
            continue;
        // A value typed a moment ago is written only once it has passed its range check.
        form.SettingsRangeCheckNow(setting.Editor);
        const QString value = SentValue(setting);
        const bool write = !value.isEmpty() && IsEdited(setting.Editor);
        if (write) {
            form.TcpUdpRsClient1Senden(setting.Prefix + value, 0);
            MarkWritten(setting.Editor);
        }
        // The waits after the debug level and KAL ALARM are kept also when nothing was written.
        return write || state == 27 || state == 33 ? state + 1 : state + 2;
    }
    return state + 1;
}

// The bus runs again and the page offers loading and saving again. After an ordinary run the marker asks for SAVE
// PERMANENT; a restore run has just saved, and the controller's answer to that save decides the marker.
void RestartBusAndPage(TForm1 &form, bool restoring)
{
    if (restoring)
        Note("START RUNNING OWB...");
    form.TcpUdpRsClient1Senden("set,sys,run,1", 0);
    SetTag(form.RESTORE->Button65, 0);
    SettingsMainPage *page = form.TabItem13;
    for (QWidget *button : std::initializer_list<QWidget *>{page->Button17, page->Button19, form.TabItem15->Button16})
        button->setVisible(true);
    SetOpacity(page->ProgressBar1, 0);
    if (!restoring)
        SetOpacity(page->Rectangle40, 1);
}

// The bars follow the state on every tick, idle or not; a state beyond a bar's range fills it or empties it.
void ShowProgress(TForm1 &form)
{
    QProgressBar *settingsBar = form.TabItem13->ProgressBar1;
    QProgressBar *finderBar = form.TabItem19->ProgressBar5;
    settingsBar->setValue(std::clamp(form.SettingsWriteState, settingsBar->minimum(), settingsBar->maximum()));
    finderBar->setValue(std::clamp(form.SettingsWriteState - 99, finderBar->minimum(), finderBar->maximum()));
}

} // namespace

// One state of the write per 100 ms tick. A written editor costs its state and a waiting one; an unchanged
// editor is passed over in a single tick. Only a restore of a project shows notes, reloads and saves.
void TForm1::SettingsWriteStep()
{
    const int state = SettingsWriteState;
    const bool restoring = Tag(RESTORE->Button65) == 1;

    if (state == 1) {
        if (restoring)
            Note("STOP RUNNING OWB...");
        TcpUdpRsClient1Senden("set,sys,run,0", 0);
        SettingsWriteState = 2;
    } else if (state >= 3 && state <= 33 && state % 2 == 1) {
        if (state == 3 && restoring)
            Note("WRITE SETTINGS...");
        SettingsWriteState = WriteEditor(*this, state);
    } else if (state == 35) {
        if (restoring) {
            Note("LOAD AND SAVE SETTINGS...");
            Button17Click();
        }
        SettingsWriteState = 36;
    } else if (state == 37) {
        if (restoring) {
            // Written but not yet saved: the save's acknowledgement hides the marker again.
            SetOpacity(TabItem13->Rectangle40, 1);
            Button19Click();
        }
        SettingsWriteState = 38;
    } else if (state == 41) {
        RestartBusAndPage(*this, restoring);
        SettingsWriteState = 42;
    } else if (state == SettingsRunEnd) {
        Form7->CloseNote();
        SetTag(TabItem14->Button87, 0);
        SettingsWriteState = 0;
    } else if (state == 100) {
        Note("WRITE SETTINGS...");
        SettingsWriteState = WriteEditor(*this, state);
    } else if (state == 102) {
        SettingsWriteState = WriteEditor(*this, state);
    } else if (state == FinderRunEnd) {
        SetOpacity(TabItem19->ProgressBar5, 0);
        Form7->CloseNote();
        TabItem19->Button102->setVisible(true);
        SettingsWriteState = 0;
    } else if ((state >= 2 && state < SettingsRunEnd) || state == 101 || state == 103) {
        SettingsWriteState = state + 1; // waiting
    }
    ShowProgress(*this);
}
