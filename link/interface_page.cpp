#include "link/interface_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

InterfacePage::InterfacePage(QWidget *parent)
    : Page("TabItem11", parent)
{
    GroupBox3 = AddGroup("COMMUNICATION TO CONTROLLER", 0, 0);
    GroupBox3->setObjectName("GroupBox3");
    InformationGroup = AddGroup("CONTROLLER INFORMATION", 0, 1);

    auto *communication = new QGridLayout(GroupBox3);
    RadioButton1 = new QRadioButton("TCP", GroupBox3);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("UDP", GroupBox3);
    RadioButton2->setObjectName("RadioButton2");
    communication->addWidget(RadioButton1, 0, 1);
    communication->addWidget(RadioButton2, 0, 2);
}
