#include "services/doku_page.h"

#include "link/shapes.h"

DokuPage::DokuPage(QWidget *parent)
    : Page("TabItem7", parent)
{
    Rectangle17 = AddViewerArea("Rectangle17", 0, 0);
}
