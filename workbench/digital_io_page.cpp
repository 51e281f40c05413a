#include "workbench/digital_io_page.h"

#include <QGroupBox>

DigitalIoPage::DigitalIoPage(QWidget *parent)
    : Page("TabItem12", parent)
{
    DigitalOutputGroup = AddGroup("SET DIGITAL OUTPUT", 0, 0);
    DigitalInputGroup = AddGroup("DIGITAL INPUT", 0, 1);
}
