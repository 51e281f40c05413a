#include "workbench/owd_standard_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

OwdStandardPage::OwdStandardPage(QWidget *parent)
    : Page("TabItem20", parent)
{
    OwdInfoGroup = AddGroup("OWD INFO", 0, 0);
    OwdDataGroup = AddGroup("OWD DATA AND CONTROL", 1, 0);

    auto *info = new QVBoxLayout(OwdInfoGroup);
    Text91 = new QLabel("NO DEVICE SELECTED", OwdInfoGroup);
    Text91->setObjectName("Text91");
    info->addWidget(Text91);
    Text132 = new QLabel("PLEASE SELECT A DEVICE", OwdInfoGroup);
    Text132->setObjectName("Text132");
    info->addWidget(Text132);
}
