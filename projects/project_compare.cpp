/*
 * Marks in red what the controller shows differently from the opened project. ProjectSettings
 * pairs each setting's key with its two labels and its editor, and saving, opening and comparing a
 * project work through this same table. The two compare methods read label texts and change
 * colours and the visibility of the notes, never the values, so they have to run after the labels
 * are filled.
 */
#include "projects/project_compare.h"

#include <QLabel>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/text_styling.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_information_page.h"
#include "projects/project_restore_page.h"
#include "workbench/main_window.h"
#include "workbench/settings_main_page.h"

namespace {

// A project value "---" stands for no value: it never marks its partner.
bool Differs(const QLabel *file, const QLabel *compared)
{
    // The check is one-sided and compares the exact text: "5" in the project against "---" at the
    // controller is a difference, "---" in the project against "5" is none.
    return file->text() != u"---" && file->text() != compared->text();
}

void Paint(QLabel *compared, bool differs)
{
    // Black is set as well as red, so a mark left by an earlier comparison disappears once the
    // values agree.
    SetTextColor(compared, differs ? Colours::Red : Colours::Black);
}

} // namespace

std::array<ProjectSetting, 16> ProjectSettings(const TForm1 &form)
{
    const ProjectExpertRestorePage *page = form.RESTORE;
    SettingsMainPage *editors = form.TabItem13;
    // The entries point to the live widgets, so writing through File changes the page itself. A
    // new setting needs the array size raised here and in the header; with fewer entries than the
    // size, the remaining pointers would be null, and the callers use them unchecked.
    return {{{"KalSend", page->Text181, page->Text180, editors->ComboEdit1},
             {"KalSendTime", page->Text183, page->Text182, editors->ComboEdit2},
             {"KalRec", page->Text185, page->Text184, editors->ComboEdit3},
             {"KalRecTime", page->Text187, page->Text186, editors->ComboEdit4},
             {"DataPrint", page->Text189, page->Text188, editors->ComboEdit5},
             {"DataTime", page->Text191, page->Text190, editors->ComboEdit6},
             {"OwbPolltime", page->Text193, page->Text192, editors->ComboEdit7},
             {"OwbSearch", page->Text195, page->Text194, editors->ComboEdit8},
             {"OwbSearchTime", page->Text197, page->Text196, editors->ComboEdit9},
             {"OwdFormat", page->Text199, page->Text198, editors->ComboEdit10},
             {"Ds2408Inv", page->Text201, page->Text200, editors->ComboEdit11},
             {"OwdId", page->Text203, page->Text202, editors->ComboEdit12},
             {"Debug", page->Text205, page->Text204, editors->ComboEdit13},
             {"AutoVaskor", page->Text274, page->Text275, editors->ComboEdit17},
             {"AutoVaskor3", page->Text312, page->Text313, editors->ComboEdit27},
             {"KalAlarm", page->Text99, page->Text100, editors->Edit17}}};
}

// The live communication values and the controller's identity against the opened project. Only a difference in
// the communication values raises the notes: the controller cannot be reached as the project was.
void TForm1::VergleicheRestoreInformation()
{
    ProjectInformationPage *page = RESTOREINFORMATION;
    const struct
    {
        const QLabel *File;
        QLabel *Compared;
    } communication[] = {{page->Text241, page->Text240},
                         {page->Text239, page->Text238},
                         {page->Text236, page->Text237},
                         {page->Text243, page->Text242}},
      information[] = {{page->Text227, page->Text247}, {page->Text229, page->Text248}, {page->Text231, page->Text250},
                       {page->Text232, page->Text249}, {page->Text246, page->Text251}, {page->Text324, page->Text329},
                       {page->Text326, page->Text330}, {page->Text328, page->Text331}, {page->Text350, page->Text355},
                       {page->Text352, page->Text356}};

    bool communicationDiffers = false;
    for (const auto &[file, compared] : communication) {
        // The loop does not stop at the first difference, because the labels after it still need
        // their colour.
        const bool differs = Differs(file, compared);
        Paint(compared, differs);
        communicationDiffers = communicationDiffers || differs;
    }
    for (const auto &[file, compared] : information)
        Paint(compared, Differs(file, compared));
    SetOpacity(RESTORE->Text254, communicationDiffers ? 1 : 0);
    // The second note copies the state of the first, so the two cannot disagree.
    SetOpacity(TabItem14->Text96, Opacity(RESTORE->Text254));
}

void TForm1::VergleicheFileConttrollerSettings()
{
    for (const ProjectSetting &setting : ProjectSettings(*this))
        Paint(setting.Controller, Differs(setting.File, setting.Controller));
}
