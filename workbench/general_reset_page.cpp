#include "workbench/general_reset_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/control_state.h"
#include "workbench/named_controls.h"

GeneralResetPage::GeneralResetPage(QWidget *parent)
    : Page("TabItem15", parent)
{
    FactoryResetGroup = AddGroup("FACTORY RESET", 0, 0);
    Button16 = Named(new QPushButton("LOAD FACTORY DEFAULT", FactoryResetGroup), "Button16");
    Button38 = Named(new QPushButton("LOAD FACTORY SETTINGS", FactoryResetGroup), "Button38");
    // Hidden while a settings write runs; LOAD FACTORY SETTINGS must not move up into its place.
    KeepPlaceWhenHidden(Button16);
    auto *reset = new QVBoxLayout(FactoryResetGroup);
    reset->addWidget(Button16);
    reset->addWidget(Button38);
    reset->addWidget(new QLabel("ALL CONTROLLER-SETTINGS WILL BE DELETED!", FactoryResetGroup));
}
