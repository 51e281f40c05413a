#include "services/help_support_page.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/shapes.h"
#include "workbench/named_controls.h"

HelpSupportPage::HelpSupportPage(QWidget *parent)
    : Page("TabItem10", parent)
{
    SupportGroup = AddGroup("SUPPORT", 0, 1);
    auto *support = new QVBoxLayout(SupportGroup);
    Button45 = Named(new QPushButton("SUPPORT E-MAIL ...", SupportGroup), "Button45");
    support->addWidget(Button45);
    support->addStretch();
    Rectangle18 = AddViewerArea("Rectangle18", 0, 0);
}
