#include "workbench/analog_io_page.h"

#include <QGroupBox>

AnalogIoPage::AnalogIoPage(QWidget *parent)
    : Page("TabItem23", parent)
{
    AnalogInputGroup = AddGroup("ANALOG INPUT", 0, 0);
    AnalogOutputGroup = AddGroup("ANALOG OUTPUT", 1, 0);
}
