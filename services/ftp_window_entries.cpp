/*
 * Builds the firmware popup menu of TForm1 and connects it and two page buttons to their handlers.
 * The two firmware entries open the same window, Form10, and differ only in the tag it is given: 1
 * for stable, 2 for beta. CreateFtpEntries uses PopupMenu1, TabItem8 and TabItem1, so these must
 * exist before it runs.
 */
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "link/control_state.h"
#include "services/firmware_download_window.h"
#include "services/self_update_window.h"
#include "workbench/control_events.h"
#include "workbench/data_debug_page.h"
#include "workbench/home_page.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/windows.h"

namespace {

void ShowFirmwareDownload(int folderTag)
{
    // Set before show, so the window already carries the choice when its show event arrives.
    SetTag(Form10, folderTag);
    Form10->show();
}

} // namespace

void TForm1::CreateFtpEntries()
{
    MenuItem1 = Named(PopupMenu1->addAction("ORMIX-SERVER (FIRMWARE STABLE)"), "MenuItem1");
    MenuItem3 = Named(PopupMenu1->addAction("ORMIX-SERVER (FIRMWARE BETA)"), "MenuItem3");
    MenuItem2 = Named(PopupMenu1->addAction("ORMIX WEBSITE"), "MenuItem2");
    connect(MenuItem1, &QAction::triggered, this, [this] { MenuItem1Click(); });
    connect(MenuItem3, &QAction::triggered, this, [this] { MenuItem3Click(); });
    connect(MenuItem2, &QAction::triggered, this, [this] { MenuItem2Click(); });
    OnClicked(TabItem8->Button88, this, &TForm1::Button88Click);
    OnClicked(TabItem1->Button92, this, &TForm1::Button92Click);
}

void TForm1::Button88Click()
{
    // Just below the button, at its left edge.
    QPushButton *button = TabItem8->Button88;
    // popup returns at once; the choice arrives later through the triggered signals.
    PopupMenu1->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TForm1::MenuItem1Click()
{
    ShowFirmwareDownload(1);
}

void TForm1::MenuItem3Click()
{
    ShowFirmwareDownload(2);
}

void TForm1::Button92Click()
{
    Form15->show();
}
