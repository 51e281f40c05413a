/*
 * Builds a page whose only content is a group box titled KEY, without controls inside.
 */
#include "workbench/owd_key_page.h"

#include <QGroupBox>

OwdKeyPage::OwdKeyPage(QWidget *parent)
    : Page("TabItem17", parent)
{
    KeyGroup = AddGroup("KEY", 0, 0);
}
