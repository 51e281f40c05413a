#include "workbench/owd_sensor_finder_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

OwdSensorFinderPage::OwdSensorFinderPage(QWidget *parent)
    : Page("TabItem21", parent)
{
    OwdSensorFinderGroup = AddGroup("OWD SENSOR FINDER", 0, 0);
    OwdSensorDataGroup = AddGroup("OWD SENSOR DATA", 1, 0);

    Text308 = new QLabel("AUTO-VASKOR NOT ACTIVATED IN SETTINGS", OwdSensorFinderGroup);
    Text308->setObjectName("Text308");
    (new QVBoxLayout(OwdSensorFinderGroup))->addWidget(Text308);
}
