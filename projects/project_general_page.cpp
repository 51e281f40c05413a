#include "projects/project_general_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "workbench/named_controls.h"

ProjectGeneralPage::ProjectGeneralPage(QWidget *parent)
    : Page("GENERAL", parent)
{
    GroupBox19 = Named(AddGroup("INSTALLER", 0, 0), "GroupBox19");
    ProjectGroup = AddGroup("1-WIRE-CONTROLLER-PROJECT", 0, 1);
    CustomerGroup = AddGroup("CUSTOMER / OBJECT DATA", 1, 0, 1, 2);

    auto *installer = new QFormLayout(GroupBox19);
    const struct
    {
        const char *caption;
        QLineEdit **edit;
        const char *name;
    } fields[] = {{"COMPANY", &Edit2, "Edit2"},        {"NAME", &Edit3, "Edit3"},    {"STREET / NO", &Edit4, "Edit4"},
                  {"ZIPCODE / CITY", &Edit5, "Edit5"}, {"COUNTRY", &Edit6, "Edit6"}, {"E-MAIL", &Edit7, "Edit7"}};
    for (const auto &[caption, edit, name] : fields) {
        *edit = Named(new QLineEdit(GroupBox19), name);
        installer->addRow(caption, *edit);
    }

    Image5 = Named(new QLabel(this), "Image5");
    Image5->setAlignment(Qt::AlignCenter);
    Grid->addWidget(Image5, 0, 2, 2, 1);
}
