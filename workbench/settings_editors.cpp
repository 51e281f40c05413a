/*
 * Ties the settings controls to their handlers: a table pairs each checked editor with its rule,
 * and one loop hooks key releases, closing lists and mouse presses to shared code. A key release
 * passes the key filter, the text check, the start of the re-check and the red mark, in that
 * order. The re-check's countdown lives in the editor's tag, which SettingsRangeCheckStep counts
 * down and SettingsRangeCheckNow cuts short before a write run.
 */
#include <QComboBox>
#include <QPushButton>

#include "link/control_state.h"
#include "workbench/control_events.h"
#include "workbench/digital_io_page.h"
#include "workbench/editor_items.h"
#include "workbench/editor_state.h"
#include "workbench/general_reset_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_editor_checks.h"
#include "workbench/settings_main_page.h"
#include "workbench/system_page.h"

namespace {

struct CheckedEditor
{
    QComboBox *Editor;
    EditorRule Rule;
    bool MarksOnClose; // closing its list marks it edited
    bool MovesFocus;   // a mouse press first commits the edit of another control
};

// Every editor with a check, its kind and the range accepted while typing.
std::vector<CheckedEditor> CheckedEditors(const TForm1 &form)
{
    const SettingsMainPage *main = form.TabItem13;
    const SensorFinderSettingsPage *finder = form.TabItem19;
    const SystemPage *system = form.TabItem25;
    const EditorRule onOff{EditorKind::Switch};
    const EditorRule listed{EditorKind::ItemList};
    const EditorRule delayed{EditorKind::DelayedOnly};
    // The typed minimum lies below the final one on purpose: typing 60 into ComboEdit2 passes
    // through 6, which a minimum of 60 would wipe out at once. ComboEdit6 starts at 0 because its
    // re-check keeps 0 as a final value.
    return {
        {main->ComboEdit1, onOff, true, true},
        {main->ComboEdit2, {EditorKind::Range, 1, 240}, true, true},
        {main->ComboEdit3, onOff, true, true},
        {main->ComboEdit4, {EditorKind::Range, 1, 240}, true, true},
        {main->ComboEdit5, onOff, true, true},
        {main->ComboEdit6, {EditorKind::Range, 0, 240}, true, true},
        {main->ComboEdit7, {EditorKind::RangeWithoutRecheck, 1, 240}, true, true},
        {main->ComboEdit8, listed, true, true},
        {main->ComboEdit9, {EditorKind::Range, 1, 240}, true, true},
        {main->ComboEdit10, listed, true, true},
        {main->ComboEdit11, onOff, true, true},
        {main->ComboEdit12, onOff, true, true},
        {main->ComboEdit13, listed, true, true},
        {main->ComboEdit17, onOff, true, true},
        {main->ComboEdit27, onOff, true, true},
        {finder->ComboEdit20, {EditorKind::Range, 1, 250}, true, true},
        {finder->ComboEdit19, {EditorKind::TwoValue}, true, true},
        {system->ComboEdit32, onOff, true, false},
        {system->ComboEdit28, delayed, true, false},
        {system->ComboEdit29, delayed, true, false},
        {system->ComboEdit30, delayed, true, false},
        {system->ComboEdit31, delayed, true, false},
        {form.TabItem12->ComboEdit16, {EditorKind::NumberInList}, false, false},
    };
}

} // namespace

void TForm1::SettingsEditorKeyUp(QComboBox *editor, const EditorRule &rule, int key)
{
    // Without this, merely tabbing through an editor would mark it red and restart its countdown.
    // A NumberInList editor is never marked, so it goes on to the check after these keys too.
    if (MarksEdited(rule.Kind) && KeyLeavesEditorAlone(key))
        return;
    const QString checked = CheckedText(rule, editor->currentText(), ComboItems(editor));
    // Written only on a difference, since setting the text moves the cursor to the end and would
    // disturb typing in the middle. A switch's "1" becomes "ON" here, and 300 in a range of 1 to
    // 240 becomes empty.
    if (checked != editor->currentText())
        editor->setEditText(checked);
    // Each further key sets the countdown back to 10 ticks, so the re-check waits for a pause of
    // about a second.
    if (StartsRecheck(rule.Kind))
        SetTag(editor, RecheckDelayTicks);
    if (MarksEdited(rule.Kind))
        MarkEdited(editor);
}

// Also a list closed without a choice marks the editor, so that the next TRANSMIT sends its value.
void TForm1::SettingsEditorClosePopup(QComboBox *editor)
{
    // Neither the text check nor the countdown starts here; a countdown already running from
    // earlier typing goes on.
    MarkEdited(editor);
}

// The pages and their editors must exist before this call, as their pointers are read at once.
void TForm1::ConnectSettingsControls()
{
    for (const CheckedEditor &checked : CheckedEditors(*this)) {
        QComboBox *editor = checked.Editor;
        // The handlers hold copies of the pointer and the rule, because the table is a temporary
        // that dies with the loop and a captured reference to its entry would dangle.
        const EditorRule rule = checked.Rule;
        OnKeyRelease(editor, [this, editor, rule](int key) { SettingsEditorKeyUp(editor, rule, key); });
        if (checked.MarksOnClose)
            OnPopupClosed(editor, [this, editor] { SettingsEditorClosePopup(editor); });
        if (checked.MovesFocus)
            OnMousePress(editor, [this] { FocusMove(); });
    }

    OnClicked(TabItem13->Button17, this, &TForm1::Button17Click);
    OnClicked(TabItem13->Button18, this, &TForm1::Button18Click);
    OnClicked(TabItem13->Button19, this, &TForm1::Button19Click);
    OnClicked(TabItem13->Button90, this, &TForm1::Button90Click);
    // The system page shares the handler of SAVE PERMANENT, so a change there affects both
    // buttons.
    OnClicked(TabItem25->Button124, this, &TForm1::Button19Click);
    OnClicked(TabItem19->Button102, this, &TForm1::Button102Click);
    OnClicked(TabItem19->Button103, this, &TForm1::Button103Click);
    OnClicked(TabItem15->Button16, this, &TForm1::Button16Click);
    OnClicked(TabItem4->TabItem21->Button104, this, &TForm1::Button104Click);
    OnClicked(TabItem4->TabItem21->Button106, this, &TForm1::Button106Click);
    OnClicked(TabItem4->TabItem20->Button26, this, &TForm1::Button26Click);
    OnClicked(TabItem12->Button93, this, &TForm1::Button93Click);
    OnClicked(TabItem12->Button14, this, &TForm1::Button14Click);
}
