#include "projects/factory_page.h"

#include <QCheckBox>
#include <QComboBox>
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
    Button107 = Named(new QPushButton("HTTP JSON", InformationGroup), "Button107");
    auto *information = new QVBoxLayout(InformationGroup);
    for (QWidget *control : std::initializer_list<QWidget *>{Button97, Button98, Text264, Button107})
        information->addWidget(control);

    // Column 1 is the WRITE DATA column.
    auto *configuration = new QGridLayout(InitialConfigurationGroup);
    configuration->addWidget(new QLabel("WRITE DATA", InitialConfigurationGroup), 0, 1);
    configuration->addWidget(new QLabel("READ DATA", InitialConfigurationGroup), 0, 2);
    const struct
    {
        int row;
        const char *caption;
        QLineEdit **edit;
        const char *name;
    } readBack[] = {{1, "ARTICLE NO", &Edit23, "Edit23"},
                    {3, "LAST PROGRAMMED SERIAL NUMBER", &Edit24, "Edit24"},
                    {4, "YEAR OF PRODUCTION", &Edit25, "Edit25"},
                    {5, "HARDWARE VERSION", &Edit26, "Edit26"}};
    for (const auto &[row, caption, edit, name] : readBack) {
        *edit = Named(new QLineEdit("---", InitialConfigurationGroup), name);
        (*edit)->setReadOnly(true);
        configuration->addWidget(new QLabel(caption, InitialConfigurationGroup), row, 0);
        configuration->addWidget(*edit, row, 2);
    }
    ComboBox4 = Named(new QComboBox(InitialConfigurationGroup), "ComboBox4");
    configuration->addWidget(ComboBox4, 1, 1);
    CheckBox9 = Named(new QCheckBox("Seriennummern automatisch vergeben", InitialConfigurationGroup), "CheckBox9");
    configuration->addWidget(CheckBox9, 2, 1);
    ComboBox5 = Named(new QComboBox(InitialConfigurationGroup), "ComboBox5");
    configuration->addWidget(ComboBox5, 5, 1);
    Edit20 = Named(new QLineEdit("---", InitialConfigurationGroup), "Edit20");
    Edit20->setReadOnly(true);
    configuration->addWidget(new QLabel("TIME", InitialConfigurationGroup), 6, 0);
    configuration->addWidget(Edit20, 6, 1);
}
