#include "workbench/owd_statistic_page.h"

#include <QGroupBox>

OwdStatisticPage::OwdStatisticPage(QWidget *parent)
    : Page("TabItem22", parent)
{
    OwdGroup = AddGroup("OWD (1-WIRE-DEVICES)", 0, 0);
    OwdErrorGroup = AddGroup("OWD ERROR INFO", 0, 1);
}
