#include "workbench/system_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "link/shapes.h"
#include "workbench/named_controls.h"

namespace {

// The alarm states are shown, not chosen.
QCheckBox *StateBox(const QString &caption, QWidget *parent, const char *name)
{
    auto *box = Named(new QCheckBox(caption, parent), name);
    box->setEnabled(false);
    return box;
}

} // namespace

SystemPage::SystemPage(QWidget *parent)
    : Page("TabItem25", parent)
{
    LocationGroup = AddGroup("LOCATION", 0, 0);
    DescriptionGroup = AddGroup("DESCRIPTION", 0, 1);
    AlarmGroup = AddGroup("ALARM", 1, 0, 1, 2);
    BuildLocationGroup();
    BuildDescriptionGroup();
    BuildAlarmGroup();
}

void SystemPage::BuildLocationGroup()
{
    auto *location = new QFormLayout(LocationGroup);
    Text318 = Named(new QLabel("-", LocationGroup), "Text318");
    Text320 = Named(new QLabel("-", LocationGroup), "Text320");
    Text322 = Named(new QLabel("-", LocationGroup), "Text322");
    location->addRow("LATITUTE: ", Text318);
    location->addRow("LONGITUDE: ", Text320);
    location->addRow("HEIGHT:", Text322);
}

void SystemPage::BuildDescriptionGroup()
{
    auto *description = new QFormLayout(DescriptionGroup);
    Text348 = Named(new QLabel("-", DescriptionGroup), "Text348");
    Text346 = Named(new QLabel("-", DescriptionGroup), "Text346");
    description->addRow("SHORTTEXT:", Text348);
    description->addRow("LONGTEXT:", Text346);
}

void SystemPage::BuildAlarmGroup()
{
    auto *alarm = new QGridLayout(AlarmGroup);
    ComboEdit32 = NamedComboEdit(AlarmGroup, "ComboEdit32");
    Text354 = Named(new QLabel("0000 0000 0000 0000", AlarmGroup), "Text354");
    CheckBox11 = StateBox("POWER 5V FAULT", AlarmGroup, "CheckBox11");
    CheckBox12 = StateBox("TEMP MIN", AlarmGroup, "CheckBox12");
    CheckBox13 = StateBox("TEMP MAX", AlarmGroup, "CheckBox13");
    CheckBox14 = StateBox("HUMIDITY MAX", AlarmGroup, "CheckBox14");
    CheckBox15 = StateBox("DEWPOINT MAX", AlarmGroup, "CheckBox15");
    ComboEdit28 = NamedComboEdit(AlarmGroup, "ComboEdit28");
    ComboEdit29 = NamedComboEdit(AlarmGroup, "ComboEdit29");
    ComboEdit30 = NamedComboEdit(AlarmGroup, "ComboEdit30");
    ComboEdit31 = NamedComboEdit(AlarmGroup, "ComboEdit31");

    int row = 0;
    alarm->addWidget(new QLabel("SYSTEM ALARM:", AlarmGroup), row, 0);
    alarm->addWidget(ComboEdit32, row++, 1);
    alarm->addWidget(new QLabel("ALARM STATUS [BIN]: ", AlarmGroup), row, 0);
    alarm->addWidget(Text354, row++, 1);
    for (QCheckBox *box : {CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox15})
        alarm->addWidget(box, row++, 1);
    const std::pair<const char *, QComboBox *> limits[] = {{"TEMPERATURE MIN:", ComboEdit28},
                                                           {"TEMPERATURE MAX:", ComboEdit29},
                                                           {"HUMIDITY MAX:", ComboEdit30},
                                                           {"DEWPOINT MAX (DIF.):", ComboEdit31}};
    for (const auto &[caption, editor] : limits) {
        alarm->addWidget(new QLabel(caption, AlarmGroup), row, 0);
        alarm->addWidget(editor, row++, 1);
    }

    Rectangle58 = Named(new Rectangle(AlarmGroup), "Rectangle58");
    Rectangle58->SetFill(0xFFFF4500);
    Rectangle58->setFixedHeight(6);
    alarm->addWidget(Rectangle58, row, 0, 1, 2);
}
