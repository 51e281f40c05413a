/*
 * Lays out the page: a group with three buttons in one column, and a viewer area whose rectangle
 * and label it keeps.
 */
#include "services/help_support_page.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "link/shapes.h"
#include "workbench/named_controls.h"

HelpSupportPage::HelpSupportPage(QWidget *parent)
    : Page("TabItem10", parent)
{
    SupportGroup = AddGroup("SUPPORT", 0, 1);
    auto *support = new QVBoxLayout(SupportGroup);
    Button45 = Named(new QPushButton("SUPPORT E-MAIL ...", SupportGroup), "Button45");
    // Qt shows "&&" as one "&"; a single one would mark a shortcut key.
    Button89 = Named(new QPushButton("HOW TO && SUPPORT VIDEOS", SupportGroup), "Button89");
    Button44 = Named(new QPushButton("START REMOTE", SupportGroup), "Button44");
    support->addWidget(Button45);
    support->addWidget(Button89);
    support->addWidget(Button44);
    // Takes up the spare height, so the buttons stay together at the top.
    support->addStretch();
    std::tie(Rectangle18, Label4) = AddViewerArea("Rectangle18", "Label4", 0, 0);
}
