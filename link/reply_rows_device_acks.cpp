#include <QListWidget>

#include "link/control_state.h"
#include "link/number_text.h"
#include "link/owd_list_lines.h"
#include "link/reply_line.h"
#include "link/reply_rows.h"
#include "link/routines.h"
#include "link/shapes.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/windows.h"

namespace {

// The controller's device list now differs from its saved copy.
void ShowListChanged()
{
    SetOpacity(Form1->TabItem4->Rectangle38, 1);
}

// A name set by hand shows in the row of the device the acknowledgement names, whichever row is selected: its
// first four fields stay, the name follows them.
void RenameListRow(const ReplyLine &line)
{
    const int device = NumberOr(TextBetween(line, QStringLiteral("NAME|OWD_"), QStringLiteral("|")), 0);
    if (device < 1 || device > 30)
        return;
    QListWidget *list = Form1->TabItem4->ListBox1;
    for (int index = 0; index < list->count(); ++index) {
        QListWidgetItem *item = list->item(index);
        if (OwdListLineDeviceNo(item->text()) != device)
            continue;
        QString renamed;
        for (int field = 1; field <= 4; ++field)
            renamed += GetField(item->text(), QStringLiteral(" "), field) + QStringLiteral("  ");
        item->setText(renamed + GetField(line, QStringLiteral("|"), 3));
        return;
    }
}

} // namespace

// During the device-list restore the acknowledgements only tell the sequence how far the controller got.
void DeviceAcknowledgementRows(const ReplyLine &line)
{
    const bool idSet = line.contains(u"_SETOWDID");
    if (idSet) {
        if (Form1->OwdRestoreState == 0)
            Form1->TcpUdpRsClient1Senden(QStringLiteral("get,owb,listall1"), 0);
        else if (Form1->OwdRestoreState > 0)
            Form1->OwdRestoreAck = 1;
    }
    const bool articleSet = line.contains(u"_ART|OWD");
    if (articleSet)
        ShowListChanged();
    if (articleSet && Form1->OwdRestoreState >= 2)
        Form1->OwdRestoreAck = 3;
    if (idSet)
        ShowListChanged();
    if (line.contains(u"_MOVE|"))
        ShowListChanged();
    const bool nameSet = line.contains(u"_NAME|OWD");
    if (nameSet && Form1->OwdRestoreState >= 2)
        Form1->OwdRestoreAck = 2;
    if (nameSet && Form1->OwdRestoreState < 2) {
        ShowListChanged();
        RenameListRow(line);
    }
}
