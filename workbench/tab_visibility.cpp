#include "workbench/tab_visibility.h"

#include <QTabWidget>

void SetTabVisible(QTabWidget *tabs, QWidget *page, bool visible)
{
    // Only a real change: the tab bar forgets a pending relayout when a tab is set to the state it already has, and
    // then leaves a gap where a tab was hidden and draws a newly shown tab out of place.
    const int index = tabs->indexOf(page);
    if (tabs->isTabVisible(index) != visible)
        tabs->setTabVisible(index, visible);
}

bool TabVisible(const QTabWidget *tabs, const QWidget *page)
{
    return tabs->isTabVisible(tabs->indexOf(page));
}
