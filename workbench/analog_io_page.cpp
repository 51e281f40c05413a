#include "workbench/analog_io_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include "workbench/named_controls.h"

AnalogIoPage::AnalogIoPage(QWidget *parent)
    : Page("TabItem23", parent)
{
    AnalogInputGroup = AddGroup("ANALOG INPUT", 0, 0);
    AnalogOutputGroup = AddGroup("ANALOG OUTPUT", 1, 0);

    Text62 = Named(new QLabel("-", AnalogOutputGroup), "Text62");
    (new QFormLayout(AnalogOutputGroup))->addRow("ANALOG OUTPUT:", Text62);
}
