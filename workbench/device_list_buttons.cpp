/*
 * Carries out the buttons around the device list: reload, delete, save, count, error list, run
 * state and product list. A handler sends a text command and clears or disables whatever the
 * command makes out of date; the rows themselves are not filled in here. Button tags carry state
 * between calls: a 1 on the reload button holds back one request, and a 1 on a delete button marks
 * a deletion that was sent. SelectedOwdNo and OwdListLoaded are reset here for the rest of the
 * window.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "projects/product_list_window.h"
#include "projects/project_expert_restore_page.h"
#include "workbench/device_selection.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/windows.h"

namespace {

// Button27Click also compares with this text to find out that no article is shown, so placeholder
// and test must stay the same.
const QString NoValue = QStringLiteral("---");

// The controller's list is about to change: what the page shows of it is gone until the reload.
void EmptyDeviceLists()
{
    // The restore page holds a device list of its own, which is emptied together with the main
    // one. Callers that need the current row must read it before this call.
    OwdDevicesPage *devices = Form1->TabItem4;
    devices->TabItem20->Text65->setText(NoValue);
    devices->TabItem20->ComboEdit14->clearEditText();
    devices->ListBox1->clear();
    Form1->RESTORE->ListBox5->clear();
}

bool AnsweredYes(const QString &question)
{
    // Only an explicit yes counts; whatever else the dialog returns is taken as a no.
    return Form7->MyShow(QStringLiteral("WARNING"), question, TForm7::AnswerNo | TForm7::AnswerYes) ==
           TForm7::AnswerYes;
}

} // namespace

// With Tag 1 (a new link) the page is only emptied; the connect sequence asks for the list itself.
void TForm1::Button20Click()
{
    OwdDevicesPage *devices = TabItem4;
    // Saving disables Button22, and deleting the memory disables the other two. A reload makes all
    // three usable again.
    for (QPushButton *button : {devices->Button22, devices->Button109, devices->Button21})
        button->setEnabled(true);
    OwdDataAndControl(0, 0);
    // Zero means that no device is selected; the name and ID commands refuse to send while it
    // stands.
    SelectedOwdNo = 0;
    devices->ListBox1->clear();
    RESTORE->ListBox5->clear();

    OwdStandardPage *info = devices->TabItem20;
    for (QLabel *text : {info->Text65, info->Text69, info->Text70, info->Text72})
        text->setText(NoValue);
    info->ComboEdit14->clearEditText();
    info->Edit15->clear();
    info->Edit16->clear();

    if (Tag(devices->Button20) != 1)
        TcpUdpRsClient1Senden(QStringLiteral("get,owb,listall1"), 0);
    // The tag holds for one call: after a 1 has suppressed the request, the next click asks for
    // the list again.
    SetTag(devices->Button20, 0);

    OwdSensorFinderPage *finder = devices->TabItem21;
    finder->Text285->setText(QStringLiteral("-"));
    finder->Text287->setText(QStringLiteral("-"));
    finder->Circle19->SetFill(Colours::Inactive);
    finder->ClearSensorData();
    finder->Button104->setEnabled(false);
    FinderReplyTimeout = 0;
    SensorFinderActive = 0;
    SetOpacity(finder->Text308, 0);
}

void TForm1::Button110Click()
{
    OwdStatisticPage *statistic = TabItem22;
    // Old rows and totals go before the request is sent. The export and the printout read the same
    // controls, so until new values arrive they show "---" for the totals.
    statistic->ListBox9->clear();
    for (QLabel *text : {statistic->Text333, statistic->Text335, statistic->Text337})
        text->setText(NoValue);
    TcpUdpRsClient1Senden(QStringLiteral("get,owb,listerr,1"), 0);
}

void TForm1::Button21Click()
{
    if (!AnsweredYes(QStringLiteral("ARE YOU SURE PLEASE CLICK \"YES\" FOR DELETE ALL OWD-DEVICES!")))
        return;
    // The acknowledgement reloads the list only while the marker is set.
    SetTag(TabItem4->Button21, 1);
    TcpUdpRsClient1Senden(QStringLiteral("set,owb,delall"), 0);
    EmptyDeviceLists();
    OwdListLoaded = 0;
}

void TForm1::Button109Click()
{
    const QPushButton *button = TabItem4->Button109;
    // The point is the button's top right corner, turned into screen coordinates: a button 120
    // wide at 300,200 opens the menu at 420,200. popup() returns at once and does not wait for a
    // choice.
    PopupMenu2->popup(button->mapToGlobal(QPoint(button->width(), 0)));
}

void TForm1::MenuItem4Click()
{
    if (!AnsweredYes(QStringLiteral("ARE YOU SURE PLEASE CLICK \"YES\" FOR DELETE CONTROLLER MEMORY!")))
        return;
    OwdDevicesPage *devices = TabItem4;
    // Both delete buttons stay disabled until the controller acknowledges.
    SetTag(devices->Button109, 1);
    devices->Button109->setEnabled(false);
    devices->Button21->setEnabled(false);
    TcpUdpRsClient1Senden(QStringLiteral("set,owb,delmem"), 0);
    EmptyDeviceLists();
    OwdListLoaded = 0;
}

// The controller deletes by list position, whatever device number the row shows.
void TForm1::Button25Click()
{
    OwdDevicesPage *devices = TabItem4;
    // Read before EmptyDeviceLists clears the list. Without a current row it is -1; then the hint
    // appears and nothing is sent.
    const int row = devices->ListBox1->currentRow();
    if (row < 0) {
        SetOpacity(devices->TabItem20->Text91, 1);
        return;
    }
    SetTag(devices->TabItem20->Button25, 1);
    // Rows count from 0, the command's positions from 1: row 4 sends "set,owb,delno,5". This works
    // only while the rows stand in the controller's order.
    TcpUdpRsClient1Senden(QStringLiteral("set,owb,delno,%1").arg(row + 1), 0);
    EmptyDeviceLists();
    SetOpacity(devices->TabItem20->Text91, 0);
}

void TForm1::Button22Click()
{
    TcpUdpRsClient1Senden(QStringLiteral("set,owb,save"), 0);
    // Stays disabled after the save until something enables it again, such as the list reload.
    TabItem4->Button22->setEnabled(false);
}

void TForm1::Button8Click()
{
    // The lamp's colour is the run state used here: green sends a stop, any other colour a start.
    // The handler does not recolour it.
    const bool running = Circle17->Fill() == Colours::Green;
    TcpUdpRsClient1Senden(running ? QStringLiteral("set,sys,run,0") : QStringLiteral("set,sys,run,1"), 0);
}

void TForm1::Button2Click()
{
    TcpUdpRsClient1Senden(QStringLiteral("get,owb,count"), 0);
}

void TForm1::Button27Click()
{
    OwdDevicesPage *devices = TabItem4;
    OwdStandardPage *info = devices->TabItem20;
    const QListWidgetItem *row = devices->ListBox1->currentItem();
    const QString article = info->Text70->text();
    // Without a row or a known article there is nothing to look up, so the hint is shown and the
    // window stays as it is.
    if (!row || article == u"none" || article == NoValue) {
        SetOpacity(info->Text132, 1);
        return;
    }
    SetOpacity(info->Text132, 0);
    // Stored before the window is shown, so that the number is in place by then. raise() brings a
    // window that is already open to the front, which show() alone would not do.
    ProductListOwdNo = DeviceNoOfRow(row->text());
    Form2->show();
    Form2->raise();
}
