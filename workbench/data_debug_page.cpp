#include "workbench/data_debug_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/shapes.h"
#include "workbench/named_controls.h"

DataDebugPage::DataDebugPage(QWidget *parent)
    : Page("TabItem8", parent)
{
    CommandMessagesGroup = AddGroup("COMMANDMESSAGES", 0, 0, 2, 1);
    GroupBox14 = AddGroup("CONTROLLER FUNCTIONS", 0, 1);
    GroupBox14->setObjectName("GroupBox14");
    FirmwareGroup = AddGroup("FIRMWARE", 1, 1);
    DebugFunctionsGroup = AddGroup("DEBUG FUNCTIONS", 0, 2);
    ErrorMessagesGroup = AddGroup("ERRORMESSAGES", 1, 2);

    Button108 = new QPushButton("DEBUG INTERN", DebugFunctionsGroup);
    Button108->setObjectName("Button108");
    (new QVBoxLayout(DebugFunctionsGroup))->addWidget(Button108);

    Text101 = new QLabel("FIRMWARE-DOWNLOAD", FirmwareGroup);
    Text101->setObjectName("Text101");
    Text101->setCursor(Qt::PointingHandCursor);
    (new QVBoxLayout(FirmwareGroup))->addWidget(Text101);

    auto *errors = new QGridLayout(ErrorMessagesGroup);
    Circle15 = Named(new Circle(ErrorMessagesGroup), "Circle15");
    Circle15->SetFill(0xFFC0C0C0);
    ListBox3 = Named(new QListWidget(ErrorMessagesGroup), "ListBox3");
    errors->addWidget(Circle15, 0, 0, Qt::AlignRight);
    errors->addWidget(ListBox3, 1, 0);
}
