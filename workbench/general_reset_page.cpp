#include "workbench/general_reset_page.h"

#include <QGroupBox>

GeneralResetPage::GeneralResetPage(QWidget *parent)
    : Page("TabItem15", parent)
{
    FactoryResetGroup = AddGroup("FACTORY RESET", 0, 0);
}
