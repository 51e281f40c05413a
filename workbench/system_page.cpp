#include "workbench/system_page.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "link/shapes.h"

SystemPage::SystemPage(QWidget *parent)
    : Page("TabItem25", parent)
{
    LocationGroup = AddGroup("LOCATION", 0, 0);
    DescriptionGroup = AddGroup("DESCRIPTION", 0, 1);
    AlarmGroup = AddGroup("ALARM", 1, 0, 1, 2);

    Rectangle58 = new Rectangle(AlarmGroup);
    Rectangle58->setObjectName("Rectangle58");
    Rectangle58->SetFill(0xFFFF4500);
    Rectangle58->setFixedHeight(6);
    (new QVBoxLayout(AlarmGroup))->addWidget(Rectangle58);
}
