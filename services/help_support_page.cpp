#include "services/help_support_page.h"

#include <QGroupBox>

#include "link/shapes.h"

HelpSupportPage::HelpSupportPage(QWidget *parent)
    : Page("TabItem10", parent)
{
    SupportGroup = AddGroup("SUPPORT", 0, 1);
    Rectangle18 = AddViewerArea("Rectangle18", 0, 0);
}
