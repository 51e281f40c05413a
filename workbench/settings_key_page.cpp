/*
 * Fills the page with one frame, which Qt deletes with it.
 */
#include "workbench/settings_key_page.h"

#include "workbench/key_settings_frame.h"

SettingsKeyPage::SettingsKeyPage(QWidget *parent)
    : Page("TabItem16", parent)
{
    Frame11 = new TFrame1(this);
    Grid->addWidget(Frame11, 0, 0);
}
