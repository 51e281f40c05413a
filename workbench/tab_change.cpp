/*
 * Reacts to changes of the main tab and of the sub-tab under TabItem3: the newly shown page's
 * click method runs, then documentation viewers belonging to other pages are closed. Both handlers
 * share the viewer windows and their loaded flags. PreviousMainTab carries the last main tab from
 * one change to the next, so CHART can return to it.
 */
#include <QSignalBlocker>
#include <QTabWidget>

#include "services/documentation_viewer_windows.h"
#include "services/doku_page.h"
#include "services/help_support_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

void TForm1::TabControl1Change()
{
    QWidget *shown = TabControl1->currentWidget();
    if (shown == TabItem2) {
        MyTabItem2Click();
    } else if (shown == TabItem3) {
        if (TabControl4->currentWidget() == TabItem13)
            MyTabItem3Click();
        else if (TabControl4->currentWidget() == TabItem19)
            MyTabItem19Click();
    } else if (shown == TabItem5) {
        MyTabItem5Click();
    } else if (shown == TabItem8) {
        MyTabItem8Click();
    } else if (shown == TabItem24) {
        // CHART is never left shown: the previous tab comes back (without running its activation again) and the
        // link's timer opens the chart window two ticks later.
        const QSignalBlocker blocker(TabControl1);
        TabControl1->setCurrentIndex(PreviousMainTab);
        ChartOpenDelay = 2;
        // Read again so that the code below works with the restored tab: coming from TabItem7,
        // PreviousMainTab stays there and Form12 is not closed.
        shown = TabControl1->currentWidget();
    } else if (shown == TabItem7) {
        MyTabItem7Click();
    } else if (shown == TabItem10) {
        MyTabItem10Click();
    }
    PreviousMainTab = TabControl1->indexOf(shown);

    // Viewers of other pages are hidden; their loaded flags stay, so coming back shows them without reloading.
    const auto closeViewer = [this](QWidget *viewer) {
        viewer->close();
        FocusMove();
    };
    if (shown != TabItem3 && ParaViewerLoaded == 1)
        closeViewer(Form11);
    if (shown != TabItem7 && DokuViewerLoaded == 1)
        closeViewer(Form12);
    if (shown != TabItem10 && HelpViewerLoaded == 1)
        closeViewer(Form13);
    if (shown != TabItem3 && ParaVaskorViewerLoaded == 1)
        closeViewer(Form14);
}

void TForm1::TabControl4Change()
{
    QWidget *sub = TabControl4->currentWidget();
    // The sub-tab can change while another main page is shown, as ApplyViewMode does after going
    // to HOME; then no activation may run.
    if (TabControl1->currentWidget() == TabItem3) {
        if (sub == TabItem13)
            MyTabItem3Click();
        else if (sub == TabItem19)
            MyTabItem19Click();
    }
    // Checked whichever main tab is shown, unlike the activation above.
    if (sub != TabItem13 && ParaViewerLoaded == 1) {
        Form11->close();
        FocusMove();
    }
    if (sub != TabItem19 && ParaVaskorViewerLoaded == 1) {
        Form14->close();
        FocusMove();
    }
}
