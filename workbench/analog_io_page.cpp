#include "workbench/analog_io_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include "workbench/named_controls.h"

AnalogIoPage::AnalogIoPage(QWidget *parent)
    : Page("TabItem23", parent)
{
    GroupBox39 = Named(AddGroup("ANALOG INPUT", 0, 0), "GroupBox39");
    GroupBox39->setMinimumHeight(236);
    Text338 = Named(new QLabel("NO ANALOG INPUT PRESENT", GroupBox39), "Text338");
    Text338->move(10, 20);
    Text338->adjustSize();
    AnalogOutputGroup = AddGroup("ANALOG OUTPUT", 1, 0);

    Text62 = Named(new QLabel("-", AnalogOutputGroup), "Text62");
    (new QFormLayout(AnalogOutputGroup))->addRow("ANALOG OUTPUT:", Text62);
}
