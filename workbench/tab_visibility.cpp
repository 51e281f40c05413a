#include "workbench/tab_visibility.h"

#include <QTabWidget>

void SetTabVisible(QTabWidget *tabs, QWidget *page, bool visible)
{
    tabs->setTabVisible(tabs->indexOf(page), visible);
}

bool TabVisible(const QTabWidget *tabs, const QWidget *page)
{
    return tabs->isTabVisible(tabs->indexOf(page));
}
