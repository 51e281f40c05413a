#include "projects/factory_page.h"

#include <QGroupBox>

FactoryPage::FactoryPage(QWidget *parent)
    : Page("TabItem18", parent)
{
    InformationGroup = AddGroup("CONTROLLER INFORMATION", 0, 0);
    InitialConfigurationGroup = AddGroup("INITIAL CONFIGURATION", 0, 1);
}
