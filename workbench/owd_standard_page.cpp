#include "workbench/owd_standard_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "workbench/named_controls.h"

OwdStandardPage::OwdStandardPage(QWidget *parent)
    : Page("TabItem20", parent)
{
    OwdInfoGroup = AddGroup("OWD INFO", 0, 0);
    OwdDataGroup = AddGroup("OWD DATA AND CONTROL", 1, 0);
    BuildInfoGroup();
    BuildDataGroup();
}

void OwdStandardPage::BuildInfoGroup()
{
    QGroupBox *group = OwdInfoGroup;
    auto *info = new QGridLayout(group);
    Text91 = Named(new QLabel("NO DEVICE SELECTED", group), "Text91");
    Text132 = Named(new QLabel("PLEASE SELECT A DEVICE", group), "Text132");
    Text65 = Named(new QLabel("---", group), "Text65");
    ComboEdit14 = NamedComboEdit(group, "ComboEdit14");
    Button26 = Named(new QPushButton("MOVE", group), "Button26");
    Text68 = Named(new QLabel("* Also possibel with \"drag&drop\"", group), "Text68");
    // The device fields are enabled by the controller's firmware version.
    Edit16 = Named(new QLineEdit(group), "Edit16");
    Button55 = Named(new QPushButton("SET", group), "Button55");
    Edit15 = Named(new QLineEdit(group), "Edit15");
    Button53 = Named(new QPushButton("SET", group), "Button53");
    for (QWidget *control : std::initializer_list<QWidget *>{Edit16, Button55, Edit15, Button53})
        control->setEnabled(false);
    Button25 = Named(new QPushButton("DELETE SELECTED OWD IN CONTROLLER", group), "Button25");

    info->addWidget(Text91, 0, 0, 1, 3);
    info->addWidget(Text132, 1, 0, 1, 3);
    info->addWidget(new QLabel("OWD MOVE FROM:", group), 2, 0);
    info->addWidget(Text65, 2, 1);
    info->addWidget(new QLabel("OWD MOVE TO:", group), 3, 0);
    info->addWidget(ComboEdit14, 3, 1);
    info->addWidget(Button26, 4, 1);
    info->addWidget(Text68, 5, 0, 1, 3);
    info->addWidget(new QLabel("SER.-NO:", group), 6, 0);
    info->addWidget(Edit16, 6, 1);
    info->addWidget(Button55, 6, 2);
    info->addWidget(new QLabel("NAME:", group), 7, 0);
    info->addWidget(Edit15, 7, 1);
    info->addWidget(Button53, 7, 2);
    info->addWidget(Button25, 8, 0, 1, 3);
}

void OwdStandardPage::BuildDataGroup()
{
    QGroupBox *group = OwdDataGroup;
    auto *data = new QGridLayout(group);
    const struct
    {
        QLabel **label;
        const char *labelName;
        QLabel **value;
        const char *valueName;
    } channels[] = {{&Text103, "Text103", &Text111, "Text111"}, {&Text104, "Text104", &Text112, "Text112"},
                    {&Text105, "Text105", &Text113, "Text113"}, {&Text106, "Text106", &Text114, "Text114"},
                    {&Text107, "Text107", &Text115, "Text115"}, {&Text108, "Text108", &Text116, "Text116"},
                    {&Text109, "Text109", &Text117, "Text117"}, {&Text110, "Text110", &Text118, "Text118"}};
    int row = 0;
    for (const auto &[label, labelName, value, valueName] : channels) {
        *label = Named(new QLabel(QString("VALUE %1").arg(row + 1), group), labelName);
        *value = Named(new QLabel("-", group), valueName);
        // A value is shown only once the device has reported it.
        (*label)->setEnabled(false);
        (*value)->setEnabled(false);
        data->addWidget(*label, row, 0);
        data->addWidget(*value, row++, 1);
    }
}
