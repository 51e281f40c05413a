#pragma once

class QTabWidget;
class QWidget;

// Tabs are shown and hidden by their page, so callers need not know tab positions.
void SetTabVisible(QTabWidget *tabs, QWidget *page, bool visible);
bool TabVisible(const QTabWidget *tabs, const QWidget *page);
