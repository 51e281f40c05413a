/*
 * Builds the page that sets the project's settings and device list beside the controller's, with
 * the restore buttons under them. The constructor creates the two group boxes and then has the
 * build methods fill them. No values are read and no clicks are connected here: the labels and
 * lists are filled and the buttons wired from outside, through the public members.
 */
#include "projects/project_expert_restore_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "workbench/named_controls.h"
#include "workbench/plain_row_delegate.h"

ProjectExpertRestorePage::ProjectExpertRestorePage(QWidget *parent)
    : Page("RESTORE", parent)
{
    Text254 = Named(new QLabel("INFO: COMMUNICATION-PARAMETER ARE DIFFERENT", this), "Text254");
    Grid->addWidget(Text254, 0, 0, 1, 2);

    GroupBox22 = Named(AddGroup("CONTROLLER SETTINGS", 1, 0), "GroupBox22");
    GroupBox23 = Named(AddGroup("OWD (1-WIRE-DEVICES)", 1, 1), "GroupBox23");
    // Both build methods use their group box as layout owner and parent, so the boxes have to
    // exist by now.
    BuildSettingsGroup();
    BuildDeviceGroup();
    Button64 = Named(new QPushButton("LOAD ALL CONTROLLER SETTINGS", this), "Button64");
    Grid->addWidget(Button64, 2, 0, 1, 2);
}

void ProjectExpertRestorePage::BuildSettingsGroup()
{
    auto *settings = new QGridLayout(GroupBox22);
    settings->addWidget(new QLabel("FILE:", GroupBox22), 0, 1);
    settings->addWidget(new QLabel("CONTR.:", GroupBox22), 0, 2);
    // The minimum widths keep both value columns apart and readable while their labels show "---"
    // or nothing.
    settings->setColumnMinimumWidth(1, 100);
    settings->setColumnMinimumWidth(2, 100);
    // The rows hold the addresses of the member pointers, so the loop can store each new label in
    // its member. The name beside it becomes the object name and has to be kept in step with the
    // member by hand.
    const struct
    {
        const char *caption;
        QLabel **file;
        const char *fileName;
        QLabel **controller;
        const char *controllerName;
    } rows[] = {{"KAL SEND", &Text181, "Text181", &Text180, "Text180"},
                {"KAL SEND TIME", &Text183, "Text183", &Text182, "Text182"},
                {"KAL REC", &Text185, "Text185", &Text184, "Text184"},
                {"KAL REC TIME", &Text187, "Text187", &Text186, "Text186"},
                {"DATA PRINT", &Text189, "Text189", &Text188, "Text188"},
                {"DATA TIME", &Text191, "Text191", &Text190, "Text190"},
                {"OWB-POLLTIME", &Text193, "Text193", &Text192, "Text192"},
                {"OWB SEARCH", &Text195, "Text195", &Text194, "Text194"},
                {"OWB SEARCH TIME", &Text197, "Text197", &Text196, "Text196"},
                {"OWD-FORMAT", &Text199, "Text199", &Text198, "Text198"},
                {"DS2408 INV", &Text201, "Text201", &Text200, "Text200"},
                {"OWD-ID", &Text203, "Text203", &Text202, "Text202"},
                {"DEBUG", &Text205, "Text205", &Text204, "Text204"},
                {"KAL ALARM", &Text99, "Text99", &Text100, "Text100"},
                {"AUTO-VASKOR 1+2", &Text274, "Text274", &Text275, "Text275"},
                {"AUTO-VASKOR 3", &Text312, "Text312", &Text313, "Text313"}};
    // Row 0 holds the column headings.
    int row = 1;
    for (const auto &[caption, file, fileName, controller, controllerName] : rows) {
        *file = Named(new QLabel("---", GroupBox22), fileName);
        *controller = Named(new QLabel(GroupBox22), controllerName);
        settings->addWidget(new QLabel(caption, GroupBox22), row, 0);
        settings->addWidget(*file, row, 1);
        // The row number goes up in the last of the three calls, so caption and both values share
        // a row. After the sixteen settings it stands at 17, where the button goes.
        settings->addWidget(*controller, row++, 2);
    }
    Button65 = Named(new QPushButton("RESTORE SETTINGS TO CONTR.", GroupBox22), "Button65");
    settings->addWidget(Button65, row, 0, 1, 3);
}

void ProjectExpertRestorePage::BuildDeviceGroup()
{
    auto *devices = new QGridLayout(GroupBox23);
    ListBox5 = Named(new QListWidget(GroupBox23), "ListBox5");
    // Just the controller's list gets this delegate; ListBox6 keeps Qt's own. A Qt view does not
    // take ownership of a delegate set on it.
    ListBox5->setItemDelegate(new PlainRowDelegate(ListBox5));
    devices->addWidget(new QLabel("CONTR.:", GroupBox23), 0, 0);
    devices->addWidget(ListBox5, 1, 0);
    ListBox6 = Named(new QListWidget(GroupBox23), "ListBox6");
    Text153 = Named(new QLabel(" FILE:", GroupBox23), "Text153");
    devices->addWidget(Text153, 0, 1);
    devices->addWidget(ListBox6, 1, 1);
    Button63 = Named(new QPushButton("RESTORE ALL OWD TO CONTR.", GroupBox23), "Button63");
    devices->addWidget(Button63, 2, 0, 1, 2);
}
