/*
 * Builds the controller's system page: three group boxes whose controls are stored in public
 * members. The constructor first creates the groups, then one build method per group gives it a
 * grid layout and its controls. Repeated lines are described in local tables that hold the
 * addresses of the member pointers, so creating a row also sets the members. Nothing is read from
 * or sent to a controller here, and no button is connected.
 */
#include "workbench/system_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "link/shapes.h"
#include "workbench/editor_items.h"
#include "workbench/named_controls.h"

namespace {

// The alarm states are shown, not chosen.
QCheckBox *StateBox(const QString &caption, QWidget *parent, const char *name)
{
    auto *box = Named(new QCheckBox(caption, parent), name);
    // Disabling stops the user's clicks only; setChecked from code still changes the box.
    box->setEnabled(false);
    return box;
}

QPushButton *SetButton(QWidget *parent, const char *name)
{
    return Named(new QPushButton("SET", parent), name);
}

// A value as the controller reports it, the field to type a new one and its SET.
struct InputRow
{
    const char *caption;
    // Address of the page's member pointer, so that CreateInputRow can set the member itself; edit
    // and button work the same way.
    QLabel **shown;
    const char *shownName;
    QLineEdit **edit;
    const char *editName;
    QPushButton **button;
    const char *buttonName;
};

// Sets the three members but adds nothing to a layout, and leaves the caption label to the caller;
// it must run before the caller dereferences shown, edit or button.
void CreateInputRow(const InputRow &row, QWidget *group)
{
    *row.shown = Named(new QLabel("-", group), row.shownName);
    *row.edit = Named(new QLineEdit(group), row.editName);
    *row.button = SetButton(group, row.buttonName);
}

} // namespace

SystemPage::SystemPage(QWidget *parent)
    : Page("TabItem25", parent)
{
    // The groups must exist before the build methods run, as each takes its group member as the
    // parent of its controls.
    LocationGroup = AddGroup("LOCATION", 0, 0);
    DescriptionGroup = AddGroup("DESCRIPTION", 0, 1);
    AlarmGroup = AddGroup("ALARM", 1, 0, 1, 2);
    BuildLocationGroup();
    BuildDescriptionGroup();
    BuildAlarmGroup();
}

void SystemPage::BuildLocationGroup()
{
    QGroupBox *group = LocationGroup;
    auto *location = new QGridLayout(group);
    const InputRow rows[] = {{"LATITUTE: ", &Text318, "Text318", &Edit32, "Edit32", &Button113, "Button113"},
                             {"LONGITUDE: ", &Text320, "Text320", &Edit33, "Edit33", &Button114, "Button114"},
                             {"HEIGHT:", &Text322, "Text322", &Edit34, "Edit34", &Button115, "Button115"}};
    int row = 0;
    for (const InputRow &input : rows) {
        CreateInputRow(input, group);
        location->addWidget(new QLabel(input.caption, group), row, 0);
        location->addWidget(*input.shown, row, 1);
        location->addWidget(*input.edit, row, 2);
        // The last call of the row moves on, so all four columns share one row number: LATITUTE 0,
        // LONGITUDE 1, HEIGHT 2.
        location->addWidget(*input.button, row++, 3);
    }
}

// Each text: caption and reported value, below them the input field and its SET.
void SystemPage::BuildDescriptionGroup()
{
    QGroupBox *group = DescriptionGroup;
    auto *description = new QGridLayout(group);
    const InputRow rows[] = {{"SHORTTEXT:", &Text348, "Text348", &Edit36, "Edit36", &Button117, "Button117"},
                             {"LONGTEXT:", &Text346, "Text346", &Edit35, "Edit35", &Button116, "Button116"}};
    int row = 0;
    for (const InputRow &input : rows) {
        CreateInputRow(input, group);
        description->addWidget(new QLabel(input.caption, group), row, 0);
        // The increment takes effect after this call, so the field and its SET land one row lower:
        // SHORTTEXT uses rows 0 and 1, LONGTEXT 2 and 3.
        description->addWidget(*input.shown, row++, 1, 1, 2);
        description->addWidget(*input.edit, row, 0, 1, 2);
        description->addWidget(*input.button, row++, 2);
    }
}

void SystemPage::BuildAlarmGroup()
{
    QGroupBox *group = AlarmGroup;
    auto *alarm = new QGridLayout(group);
    ComboEdit32 = NamedComboEdit(group, "ComboEdit32");
    SetEditorItems(ComboEdit32, SwitchItems());
    Button123 = SetButton(group, "Button123");
    Text354 = Named(new QLabel("0000 0000 0000 0000", group), "Text354");
    CheckBox11 = StateBox("POWER 5V FAULT", group, "CheckBox11");
    CheckBox12 = StateBox("TEMP MIN", group, "CheckBox12");
    CheckBox13 = StateBox("TEMP MAX", group, "CheckBox13");
    CheckBox14 = StateBox("HUMIDITY MAX", group, "CheckBox14");
    CheckBox15 = StateBox("DEWPOINT MAX", group, "CheckBox15");

    int row = 0;
    alarm->addWidget(new QLabel("SYSTEM ALARM:", group), row, 0);
    alarm->addWidget(ComboEdit32, row, 1);
    alarm->addWidget(Button123, row++, 2);
    alarm->addWidget(new QLabel("ALARM STATUS [BIN]: ", group), row, 0);
    alarm->addWidget(Text354, row++, 1);
    // The five boxes take rows 2 to 6, which leaves row at 7 for the first limit.
    for (QCheckBox *box : {CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox15})
        alarm->addWidget(box, row++, 1);

    const struct
    {
        const char *caption;
        QComboBox **editor;
        const char *editorName;
        QStringList items;
        QPushButton **button;
        const char *buttonName;
    } limits[] = {{"TEMPERATURE MIN:", &ComboEdit28, "ComboEdit28", NumberItems(-20, 40, 2), &Button119, "Button119"},
                  {"TEMPERATURE MAX:", &ComboEdit29, "ComboEdit29", NumberItems(30, 60, 2), &Button120, "Button120"},
                  {"HUMIDITY MAX:", &ComboEdit30, "ComboEdit30", NumberItems(50, 90, 2), &Button121, "Button121"},
                  {"DEWPOINT MAX (DIF.):", &ComboEdit31, "ComboEdit31", NumberItems(2, 10), &Button122, "Button122"}};
    for (const auto &[caption, editor, editorName, items, button, buttonName] : limits) {
        *editor = AddCaptionedEditor(alarm, row, caption, editorName, items);
        *button = SetButton(group, buttonName);
        alarm->addWidget(*button, row++, 2);
    }

    // The marker lies behind SAVE PERMANENT and shows around it.
    Rectangle58 = Named(new Rectangle(group), "Rectangle58");
    Rectangle58->SetFill(0xFFFF4500);
    // Created after the marker, because later siblings are stacked on top.
    Button124 = Named(new QPushButton("SAVE PERMANENT", group), "Button124");
    alarm->addWidget(Rectangle58, row, 0, 1, 3);
    // Same cells as the marker; without the alignment the button would stretch over their full
    // width.
    alarm->addWidget(Button124, row, 0, 1, 3, Qt::AlignCenter);
}
