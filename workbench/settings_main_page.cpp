#include "workbench/settings_main_page.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/shapes.h"

SettingsMainPage::SettingsMainPage(QWidget *parent)
    : Page("TabItem13", parent)
{
    GroupBox4 = AddGroup("CONTROLLER SETTINGS", 0, 0);
    GroupBox4->setObjectName("GroupBox4");
    Rectangle8 = AddViewerArea("Rectangle8", 0, 1);

    auto *settings = new QVBoxLayout(GroupBox4);
    Button17 = new QPushButton("LOAD FROM CONTROLLER", GroupBox4);
    Button17->setObjectName("Button17");
    settings->addWidget(Button17);
    ProgressBar1 = new QProgressBar(GroupBox4);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setMaximum(34);
    settings->addWidget(ProgressBar1);
    Rectangle40 = new Rectangle(GroupBox4);
    Rectangle40->setObjectName("Rectangle40");
    Rectangle40->SetFill(0xFFFF4500);
    Rectangle40->setFixedHeight(6);
    settings->addWidget(Rectangle40);
}
