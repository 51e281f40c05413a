#include "workbench/settings_key_page.h"

#include <QGroupBox>

SettingsKeyPage::SettingsKeyPage(QWidget *parent)
    : Page("TabItem16", parent)
{
    KeySettingsGroup = AddGroup("KEY", 0, 0);
}
