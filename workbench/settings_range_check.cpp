#include <QComboBox>

#include "link/control_state.h"
#include "link/countdown.h"
#include "workbench/main_window.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_editor_checks.h"
#include "workbench/settings_main_page.h"
#include "workbench/system_page.h"

namespace {

struct RangeRecheck
{
    QComboBox *Editor;
    RecheckRule Rule;
};

// The editors with a re-check, in the order of the check, and the stricter range each must finally hold.
std::array<RangeRecheck, 9> RangeRechecks(const TForm1 &form)
{
    const SettingsMainPage *main = form.TabItem13;
    const SystemPage *system = form.TabItem25;
    return {{{system->ComboEdit28, {-20, 40, -9999}},
             {system->ComboEdit29, {30, 60, -1}},
             {system->ComboEdit30, {50, 90, -1}},
             {system->ComboEdit31, {1, 90, -1}},
             {form.TabItem19->ComboEdit20, {60, 250, -1}},
             {main->ComboEdit2, {60, 240, -1}},
             {main->ComboEdit4, {60, 240, -1}},
             {main->ComboEdit6, {10, 240, -1, true}},
             {main->ComboEdit9, {10, 240, -1}}}};
}

// The colour stays: an emptied editor is still an edited one, and the write skips it for its empty text.
void Recheck(const RangeRecheck &recheck)
{
    if (!PassesRecheck(recheck.Rule, recheck.Editor->currentText()))
        recheck.Editor->setEditText(QString());
}

} // namespace

// Re-checks the range of a settings editor a second after its last key, so a value is not refused half-typed.
void TForm1::SettingsRangeCheckStep()
{
    for (const RangeRecheck &recheck : RangeRechecks(*this)) {
        if (CountDownTag(recheck.Editor))
            Recheck(recheck);
    }
}

// Whatever is about to be sent must have passed its re-check, however short ago it was typed.
void TForm1::SettingsRangeCheckNow(const QWidget *editor)
{
    for (const RangeRecheck &recheck : RangeRechecks(*this)) {
        if ((editor && recheck.Editor != editor) || Tag(recheck.Editor) <= 0)
            continue;
        SetTag(recheck.Editor, 0);
        Recheck(recheck);
    }
}
