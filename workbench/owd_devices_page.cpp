#include "workbench/owd_devices_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "link/shapes.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"

OwdDevicesPage::OwdDevicesPage(QWidget *parent)
    : Page("TabItem4", parent)
{
    OwdGroup = AddGroup("OWD (1-WIRE-DEVICES)", 0, 0);
    TabControl6 = new QTabWidget(this);
    TabControl6->setObjectName("TabControl6");
    TabItem20 = new OwdStandardPage(TabControl6);
    TabItem21 = new OwdSensorFinderPage(TabControl6);
    TabControl6->addTab(TabItem20, "OWD STANDARD");
    TabControl6->addTab(TabItem21, "AUTO-VASKOR");
    Grid->addWidget(TabControl6, 0, 1);

    Rectangle38 = new Rectangle(OwdGroup);
    Rectangle38->setObjectName("Rectangle38");
    Rectangle38->SetFill(0xFFFF4500);
    Rectangle38->setFixedHeight(6);
    Button20 = new QPushButton("UPDATE OWD-LIST FROM CONTR.", OwdGroup);
    Button20->setObjectName("Button20");
    auto *list = new QVBoxLayout(OwdGroup);
    list->addWidget(Button20);
    list->addWidget(Rectangle38);
}
