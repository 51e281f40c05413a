/*
 * Has the base page build both widgets and stores the pair.
 */
#include "services/doku_page.h"

#include <tuple>

#include "link/shapes.h"

DokuPage::DokuPage(QWidget *parent)
    : Page("TabItem7", parent)
{
    std::tie(Rectangle17, Label3) = AddViewerArea("Rectangle17", "Label3", 0, 0);
}
