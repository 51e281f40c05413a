/*
 * Builds a two-column page: the group with the device list and its list-wide buttons on the left,
 * a tab control with the standard and the sensor finder page on the right. The constructor does
 * all the work and only creates, names and places widgets. It connects no signals, so the public
 * pointers and the object names are what other code has to work with. Qt's parent tree owns the
 * widgets and layouts.
 */
#include "workbench/owd_devices_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "link/control_state.h"
#include "link/shapes.h"
#include "workbench/named_controls.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/plain_row_delegate.h"

OwdDevicesPage::OwdDevicesPage(QWidget *parent)
    : Page("TabItem4", parent)
{
    OwdGroup = AddGroup("OWD (1-WIRE-DEVICES)", 0, 0);
    // The tab control has to exist before the two pages, which take it as their parent.
    TabControl6 = new QTabWidget(this);
    TabControl6->setObjectName("TabControl6");
    TabItem20 = new OwdStandardPage(TabControl6);
    TabItem21 = new OwdSensorFinderPage(TabControl6);
    TabControl6->addTab(TabItem20, "OWD STANDARD");
    TabControl6->addTab(TabItem21, "AUTO-VASKOR");
    Grid->addWidget(TabControl6, 0, 1);

    // Passing the group to the layout's constructor installs the layout there, so no setLayout is
    // needed.
    auto *devices = new QGridLayout(OwdGroup);
    ListBox1 = Named(new QListWidget(OwdGroup), "ListBox1");
    // A view does not take ownership of its delegate, so the list is also made the delegate's
    // parent and deletes it.
    ListBox1->setItemDelegate(new PlainRowDelegate(ListBox1));
    // Rows are up to 60 characters wide.
    ListBox1->setMinimumWidth(440);
    devices->addWidget(ListBox1, 0, 0, 1, 2);
    Button2 = Named(new QPushButton("NO. OF OWD:", OwdGroup), "Button2");
    Text63 = Named(new QLabel("-", OwdGroup), "Text63");
    // Created without a parent; addLayout below makes the grid its owner.
    auto *count = new QHBoxLayout;
    count->addWidget(new QLabel("OWD COUNT:", OwdGroup));
    count->addWidget(Button2);
    // Stretch 1 gives the count text the spare width, which keeps the caption and the button
    // together at the left.
    count->addWidget(Text63, 1);
    devices->addLayout(count, 1, 0, 1, 2);
    Button21 = Named(new QPushButton("DELETE ALL OWD IN CONTROLLER", OwdGroup), "Button21");
    Button109 = Named(new QPushButton(">", OwdGroup), "Button109");
    // Hidden outside the EXPERT view.
    KeepPlaceWhenHidden(Button109);
    devices->addWidget(Button21, 2, 0);
    devices->addWidget(Button109, 2, 1);
    Button22 = Named(new QPushButton("SAVE ALL OWD PERMANENT", OwdGroup), "Button22");
    devices->addWidget(Button22, 3, 0, 1, 2);

    Rectangle38 = new Rectangle(OwdGroup);
    Rectangle38->setObjectName("Rectangle38");
    Rectangle38->SetFill(0xFFFF4500);
    Rectangle38->setFixedHeight(6);
    devices->addWidget(Rectangle38, 4, 0, 1, 2);
    Button20 = Named(new QPushButton("UPDATE OWD-LIST FROM CONTR.", OwdGroup), "Button20");
    devices->addWidget(Button20, 5, 0, 1, 2);
    Button6 = Named(new QPushButton("PRINT ...", OwdGroup), "Button6");
    Button7 = Named(new QPushButton("SAVE TO CSV ...", OwdGroup), "Button7");
    devices->addWidget(Button6, 6, 0);
    devices->addWidget(Button7, 6, 1);
}
