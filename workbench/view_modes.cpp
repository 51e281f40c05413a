#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <array>

#include "link/command_memo.h"
#include "link/text_styling.h"
#include "projects/product_list_window.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_general_page.h"
#include "projects/project_information_page.h"
#include "projects/project_restore_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/home_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/tab_visibility.h"
#include "workbench/windows.h"

namespace {

enum ViewMode { Minimum, Normal, Expert };

struct TabRow
{
    QTabWidget *Tabs;
    QWidget *Page;
    std::array<bool, 3> Shown; // per view mode
};

} // namespace

void TForm1::ComboBox2Change()
{
    const QString view = ComboBox2->currentText();
    if (view.contains("MINIMUM"))
        RadioButton5Change();
    if (view.contains("NORMAL"))
        RadioButton3Change();
    if (view.contains("EXPERT"))
        RadioButton4Change();
}

void TForm1::RadioButton5Change()
{
    ApplyViewMode(Minimum);
}

void TForm1::RadioButton3Change()
{
    ApplyViewMode(Normal);
}

void TForm1::RadioButton4Change()
{
    ApplyViewMode(Expert);
}

// The tabs change with their controls' signals blocked: hiding the page a control shows moves it to a neighbour,
// whose activation must not run. Then HOME and the first sub-tabs are chosen with the signals on, so the main
// tab-change handler runs once for HOME and closes the documentation viewers.
void TForm1::ApplyViewMode(int mode)
{
    OwdDevicesPage *devices = TabItem4;
    const TabRow rows[] = {
        {TabControl1, TabItem9, {false, true, true}},
        {TabControl1, TabItem3, {false, true, true}},
        {TabControl3, GENERAL, {false, true, true}},
        {TabControl3, TabItem14, {false, true, false}},
        {TabControl3, RESTORE, {false, false, true}},
        {TabControl3, RESTOREINFORMATION, {false, true, true}},
        {TabControl4, TabItem19, {false, false, true}},
        {devices->TabControl6, devices->TabItem21, {false, false, true}},
        {TabControl5, TabItem22, {false, false, true}},
    };
    QWidget *shownBefore = TabControl1->currentWidget();
    {
        const QSignalBlocker main(TabControl1);
        const QSignalBlocker project(TabControl3);
        const QSignalBlocker setting(TabControl4);
        const QSignalBlocker owd(TabControl5);
        const QSignalBlocker owdSub(devices->TabControl6);
        for (const TabRow &row : rows)
            SetTabVisible(row.Tabs, row.Page, row.Shown[mode]);
    }
    // Outside EXPERT the delete-memory button can be neither seen nor reached (it keeps its place).
    devices->Button109->setVisible(mode == Expert);

    if (TabControl1->currentIndex() != 0)
        TabControl1->setCurrentIndex(0);
    else if (shownBefore != TabItem1)
        TabControl1Change();
    TabControl3->setCurrentIndex(0);
    TabControl4->setCurrentIndex(0);
    devices->TabControl6->setCurrentIndex(0);
    // EXPERT keeps the device page's sub-tab; the others leave no STATISTIC page current behind a hidden tab.
    if (mode != Expert)
        TabControl5->setCurrentIndex(0);
}

// The selected device is shown again; the product catalogue is read on the first visit of the run.
void TForm1::MyTabItem5Click()
{
    ListBox1Change();
    if (ProductListLoaded == 0) {
        ProductListLoaded = 1;
        Form2->LoadProductlist();
    }
}

// A plain snow-white background behind the command messages.
void TForm1::MyTabItem8Click()
{
    AddGradientBackground(TabItem8->Memo2, 0xFFFFFAFA, 0xFFFFFAFA, 0xFFFFFAFA);
}
