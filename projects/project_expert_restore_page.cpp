#include "projects/project_expert_restore_page.h"

#include <QLabel>

ProjectExpertRestorePage::ProjectExpertRestorePage(QWidget *parent)
    : Page("RESTORE", parent)
{
    Text254 = new QLabel("INFO: COMMUNICATION-PARAMETER ARE DIFFERENT", this);
    Text254->setObjectName("Text254");
    Grid->addWidget(Text254, 0, 0);
}
