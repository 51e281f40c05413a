#include "link/interface_page.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "workbench/named_controls.h"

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

    auto *information = new QFormLayout(InformationGroup);
    Text17 = Named(new QLabel("-", InformationGroup), "Text17");
    Text19 = Named(new QLabel("-", InformationGroup), "Text19");
    Text21 = Named(new QLabel("-", InformationGroup), "Text21");
    Text22 = Named(new QLabel("-", InformationGroup), "Text22");
    Text344 = Named(new QLabel("-", InformationGroup), "Text344");
    SpinBox1 = Named(new QSpinBox(InformationGroup), "SpinBox1");
    SpinBox1->setRange(1, 240);
    information->addRow("ARTICLE NO: ", Text17);
    information->addRow("SERIAL NO: ", Text19);
    information->addRow("FIRMWARE:", Text21);
    information->addRow("HARDWARE:", Text22);
    information->addRow("MCU-VERSION:", Text344);
    information->addRow("CONTROLLER NO: ", SpinBox1);
}
