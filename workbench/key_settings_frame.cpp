/*
 * Lays out the key values as one grid, filled from top to bottom by a shared row counter. Plain
 * values get an editor with a list of choices; ACTOUT and ACTLED get a read-only field and an EDIT
 * button that opens Form9 in the mode for that field. The constructor connects these two buttons
 * and no other control. The order of the calls in it decides the order on screen.
 */
#include "workbench/key_settings_frame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "workbench/control_events.h"
#include "workbench/editor_items.h"
#include "workbench/page.h"
#include "workbench/special_setting_dialog.h"
#include "workbench/windows.h"

namespace {

// The frame's controls bear the names of controls of the main page of SETTING: the frame's name in front keeps every
// name under the main window unique ("Frame11.Edit17").
template <typename T> T *InFrame(T *control, const char *name)
{
    control->setObjectName(QStringLiteral("Frame11.") + QLatin1String(name));
    return control;
}

// 1 to 60 seconds, then minutes up to ten, half hours up to an hour, and hours up to the 65000 the field takes.
QStringList OnTimeItems()
{
    // The last run starts at 25200 and steps by 3600. It ends at 64800 because one more step would
    // give 68400, beyond the 65000 that the caption of OUTONTIME allows.
    return NumberItems(1, 60) + NumberItems(120, 600, 60) +
           QStringList{"1200", "1800", "2400", "3000", "3600", "7200", "14400", "18000", "21000"} +
           NumberItems(25200, 64800, 3600);
}

} // namespace

TFrame1::TFrame1(QWidget *parent)
    : QGroupBox("KEY SETTINGS", parent)
{
    setObjectName("Frame11");
    auto *grid = new QGridLayout(this);
    int row = 0;
    // Holds row by reference, so each call takes the next free grid row and moves the counter on
    // for whatever follows.
    const auto editor = [grid, &row](const char *caption, const char *name, const QStringList &items) {
        return InFrame(Page::AddCaptionedEditor(grid, row++, caption, name, items), name);
    };
    // The caller passes the address of a button member, since the field is already the return
    // value. The member is set by the time the call returns.
    const auto specialSetting = [this, grid, &row](const char *caption, const char *name, QPushButton **button,
                                                   const char *buttonName) {
        auto *field = InFrame(new QLineEdit(this), name);
        // The text can still be set by code, but the user cannot type into it.
        field->setReadOnly(true);
        *button = InFrame(new QPushButton("EDIT", this), buttonName);
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(field, row, 1);
        // The row counter moves on only here, in the last of the three calls, so that caption,
        // field and button share a row.
        grid->addWidget(*button, row++, 2);
        return field;
    };
    ComboEdit5 = editor("FAST [0/1]:", "ComboEdit5", SwitchItems());
    ComboEdit1 = editor("MODE [0-3]:", "ComboEdit1", NumberItems(0, 3));
    ComboEdit2 = editor("STATUS [0/1]:", "ComboEdit2", SwitchItems());
    Edit17 = specialSetting("ACTOUT:", "Edit17", &Button1, "Button1");
    Edit1 = specialSetting("ACTLED:", "Edit1", &Button90, "Button90");
    ComboEdit6 = editor("OUTONTIME [1-65000]:", "ComboEdit6", OnTimeItems());

    Button17 = InFrame(new QPushButton("LOAD FROM CONTROLLER", this), "Button17");
    grid->addWidget(Button17, row++, 0, 1, 3);
    auto *changedNote = new QLabel("* Changed values are shown in red.", this);
    SetTextColor(changedNote, Colours::Red);
    grid->addWidget(changedNote, row++, 0, 1, 3);
    Button18 = InFrame(new QPushButton("TRANSMIT TO CONTROLLER", this), "Button18");
    grid->addWidget(Button18, row++, 0, 1, 3);
    ProgressBar1 = InFrame(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setMaximum(34);
    grid->addWidget(ProgressBar1, row++, 0, 1, 3);
    Rectangle40 = InFrame(new Rectangle(this), "Rectangle40");
    Rectangle40->SetFill(0xFFFF4500);
    Button19 = InFrame(new QPushButton("SAVE PERMANENT", this), "Button19");
    grid->addWidget(Rectangle40, row, 0, 1, 3);
    // Same cell as Rectangle40. The button is created after the rectangle, so it lies on top of it
    // and stays clickable.
    grid->addWidget(Button19, row, 0, 1, 3, Qt::AlignCenter);
    // row still names the row of SAVE PERMANENT (10), so the empty row 11 takes the spare height
    // and keeps the controls together at the top.
    grid->setRowStretch(row + 1, 1);
    // Nothing is written from here, so there is no progress and nothing unsaved to show.
    SetOpacity(ProgressBar1, 0);
    SetOpacity(Rectangle40, 0);

    OnClicked(Button1, this, &TFrame1::Button1Click);
    OnClicked(Button90, this, &TFrame1::Button90Click);
}

// Form9 must have been created before the button can be clicked. The mode tells the shared dialog
// which of the two fields it serves.
void TFrame1::Button1Click()
{
    Form9->MyShow(TForm9::ActOutMode);
}

void TFrame1::Button90Click()
{
    Form9->MyShow(TForm9::ActLedMode);
}
