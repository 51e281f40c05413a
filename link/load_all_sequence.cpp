#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "link/control_state.h"
#include "link/message_dialog.h"
#include "projects/project_compare.h"
#include "projects/project_general_page.h"
#include "services/help_support_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

// One thing to load: asked for at State when its flag is not set, looked for at State - 2 and State - 3, given
// up at State - 3; the next stage starts at State - 10.
struct Stage
{
    int State;
    quint8 TForm1::*Loaded;
    void (*Request)(TForm1 &form);
    const char *Note;
    const char *Warning;
};

// The controller's column of EXPERT RESTORE shows "---" until the settings come.
void RequestSettings(TForm1 &form)
{
    for (const ProjectSetting &setting : ProjectSettings(form))
        setting.Controller->setText(QStringLiteral("---"));
    form.Button17Click();
}

const Stage Stages[] = {
    {40, &TForm1::InfoLoaded, [](TForm1 &form) { form.Button10Click(); }, "LOADING CONTROLLER INFORMATIONS...",
     "COULD NOT LOAD CONTROLLER INFORMATION!"},
    {30, &TForm1::SettingsLoaded, RequestSettings, "LOADING CONTROLLER SETTINGS...",
     "COULD NOT LOAD CONTROLLER SETTINGS!"},
    {20, &TForm1::OwdListLoaded, [](TForm1 &form) { form.Button20Click(); }, "LOADING 1-WIRE-DEVICES...",
     "COULD NOT LOAD 1-WIRE-DEVICES!"},
};

// The end-action markers, in the order their actions run.
QList<QPushButton *> EndMarkers(const TForm1 &form)
{
    return {form.GENERAL->Button52, form.GENERAL->Button54, form.TabItem10->Button45};
}

void ClearEndMarkers(const TForm1 &form)
{
    for (QPushButton *marker : EndMarkers(form))
        SetTag(marker, 0);
}

} // namespace

// Loads everything from the controller before a project save, a PDF protocol or a support mail. The bus stops
// while the controller answers and runs again however the sequence ends.
void TForm1::LoadAllStep()
{
    if (LoadAllState <= 0)
        return;
    --LoadAllState;
    if (LoadAllState == 41)
        TcpUdpRsClient1Senden("set,sys,run,0", 0);
    for (const Stage &stage : Stages) {
        const bool loaded = this->*stage.Loaded == 1;
        if (LoadAllState == stage.State) {
            if (loaded) {
                LoadAllState = stage.State - 10;
            } else {
                stage.Request(*this);
                Form7->MyShow("INFO", stage.Note, 0);
            }
        }
        if (LoadAllState == stage.State - 2 || LoadAllState == stage.State - 3) {
            if (loaded) {
                LoadAllState = stage.State - 10;
                Form7->CloseNote();
            } else if (LoadAllState == stage.State - 3) {
                LoadAllState = 0;
                ClearEndMarkers(*this);
                TcpUdpRsClient1Senden("set,sys,run,1", 0);
                // The warning waits for OK: it is shown once this tick is over, so Timer1 goes on meanwhile.
                QTimer::singleShot(0, this,
                                   [warning = stage.Warning] { Form7->MyShow("WARNING", warning, TForm7::AnswerOk); });
                return;
            }
        }
    }
    if (LoadAllState == 10) {
        Form7->CloseNote();
        LoadAllState = 1;
    }
    if (LoadAllState != 1)
        return;
    TcpUdpRsClient1Senden("set,sys,run,1", 0);
    const QList<QPushButton *> markers = EndMarkers(*this);
    const bool pdf = Tag(markers[0]) == 1;
    const bool save = Tag(markers[1]) == 1;
    const bool mail = Tag(markers[2]) == 1;
    ClearEndMarkers(*this);
    if (!pdf && !save && !mail)
        return;
    // The actions open dialogs: they run once this tick is over, so the timers go on meanwhile.
    QTimer::singleShot(0, this, [this, pdf, save, mail] {
        if (pdf)
            CreatePDF();
        if (save)
            SaveProject();
        if (mail)
            SendSupportmail();
    });
}
