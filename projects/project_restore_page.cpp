/*
 * Builds the restore page: two groups side by side, a notice and the two buttons for all settings.
 * OwdGroup is created without content here; Button87 also carries the restore-all request in its
 * Tag, which TForm1's restore handlers set and clear.
 */
#include "projects/project_restore_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "workbench/named_controls.h"

ProjectRestorePage::ProjectRestorePage(QWidget *parent)
    : Page("TabItem14", parent)
{
    SettingsGroup = AddGroup("CONTROLLER SETTINGS", 0, 0);
    OwdGroup = AddGroup("OWD (1-WIRE-DEVICES)", 0, 1);

    Text96 = Named(new QLabel("INFO: COMMUNICATION-PARAMETER ARE DIFFERENT", this), "Text96");
    // Spans both grid columns, so the notice runs beneath the two groups.
    Grid->addWidget(Text96, 1, 0, 1, 2);

    Button86 = Named(new QPushButton("LOAD ALL CONTROLLER SETTINGS FROM CONTROLLER", SettingsGroup), "Button86");
    Button87 = Named(new QPushButton("RESTORE ALL CONTROLLER SETTINGS TO CONTROLLER", SettingsGroup), "Button87");
    auto *buttons = new QVBoxLayout(SettingsGroup);
    buttons->addWidget(Button86);
    buttons->addWidget(Button87);
}
