#include "workbench/home_page.h"

#include <QGroupBox>
#include <QLabel>

HomePage::HomePage(QWidget *parent)
    : Page("TabItem1", parent)
{
    ContactGroup = AddGroup("CONTACT", 0, 0);

    Text14 = new QLabel("VELANTOR VERSION: ", this);
    Text14->setObjectName("Text14");
    Grid->addWidget(Text14, 1, 0);
}
