#include "workbench/sensor_finder_settings_page.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QVBoxLayout>

#include "link/shapes.h"

SensorFinderSettingsPage::SensorFinderSettingsPage(QWidget *parent)
    : Page("TabItem19", parent)
{
    SensorFinderSettingsGroup = AddGroup("SENSOR FINDER SETTINGS", 0, 0);
    Rectangle46 = AddViewerArea("Rectangle46", 0, 1);

    ProgressBar5 = new QProgressBar(SensorFinderSettingsGroup);
    ProgressBar5->setObjectName("ProgressBar5");
    ProgressBar5->setMaximum(5);
    (new QVBoxLayout(SensorFinderSettingsGroup))->addWidget(ProgressBar5);
}
