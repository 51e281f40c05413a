#include "projects/factory_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "workbench/named_controls.h"

FactoryPage::FactoryPage(QWidget *parent)
    : Page("TabItem18", parent)
{
    InformationGroup = AddGroup("CONTROLLER INFORMATION", 0, 0);
    InitialConfigurationGroup = AddGroup("INITIAL CONFIGURATION", 0, 1);

    Button97 = Named(new QPushButton("SET", InformationGroup), "Button97");
    Button98 = Named(new QPushButton("LOAD INFORMATION FROM CONTROLLER", InformationGroup), "Button98");
    Text264 = Named(new QLabel("NEW FIRMWARE AVAILABLE", InformationGroup), "Text264");
    Text264->setCursor(Qt::PointingHandCursor);
    auto *information = new QVBoxLayout(InformationGroup);
    for (QWidget *control : std::initializer_list<QWidget *>{Button97, Button98, Text264})
        information->addWidget(control);

    // Column 1 is the WRITE DATA column.
    auto *configuration = new QGridLayout(InitialConfigurationGroup);
    configuration->addWidget(new QLabel("READ DATA", InitialConfigurationGroup), 0, 2);
    const struct
    {
        const char *caption;
        QLineEdit **edit;
        const char *name;
    } readBack[] = {{"ARTICLE NO", &Edit23, "Edit23"},
                    {"LAST PROGRAMMED SERIAL NUMBER", &Edit24, "Edit24"},
                    {"YEAR OF PRODUCTION", &Edit25, "Edit25"},
                    {"HARDWARE VERSION", &Edit26, "Edit26"}};
    int row = 1;
    for (const auto &[caption, edit, name] : readBack) {
        *edit = Named(new QLineEdit("---", InitialConfigurationGroup), name);
        (*edit)->setReadOnly(true);
        configuration->addWidget(new QLabel(caption, InitialConfigurationGroup), row, 0);
        configuration->addWidget(*edit, row++, 2);
    }
    Edit20 = Named(new QLineEdit("---", InitialConfigurationGroup), "Edit20");
    Edit20->setReadOnly(true);
    configuration->addWidget(new QLabel("TIME", InitialConfigurationGroup), row, 0);
    configuration->addWidget(Edit20, row, 1);
}
