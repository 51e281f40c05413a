#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/number_text.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/project_expert_restore_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/windows.h"

namespace {

// Ticks of the 100 ms timer until the device list is reloaded after a move.
constexpr int MoveReloadDelayTicks = 30;

} // namespace

// "SENSOR FINDER ON/OFF": the finder's LED tells which way to switch.
void TForm1::Button104Click()
{
    OwdSensorFinderPage *finder = TabItem4->TabItem21;
    if (SelectedOwdNo == 0) {
        finder->Text308->setText("NO DEVICE SELECTED");
        SetOpacity(finder->Text308, 1);
        return;
    }
    SetOpacity(finder->Text308, 0);
    const QString command = QStringLiteral("set,owd,findowd,%1,").arg(SelectedOwdNo);
    if (finder->Circle19->Fill() != Colours::Active) {
        SensorFinderActive = 1;
        TcpUdpRsClient1Senden(command + "1", 0);
    } else {
        // The finder's reply clears SensorFinderActive.
        TcpUdpRsClient1Senden(command + "0", 0);
    }
}

// "SET *": the new bus position of the selected device, sent as typed.
void TForm1::Button106Click()
{
    if (SelectedOwdNo == 0) {
        Form7->MyShow("INFORMATION", "NO OWD SELECTED.", TForm7::AnswerOk);
        return;
    }
    QComboBox *position = TabItem4->TabItem21->ComboEdit23;
    if (NumberOr(position->currentText(), -1) == -1) {
        Form7->MyShow("INFORMATION", "NO NEW POSITION SELECTED.", TForm7::AnswerOk);
        return;
    }
    TcpUdpRsClient1Senden(QStringLiteral("set,owd,owdpos,%1,").arg(SelectedOwdNo) + position->currentText(), 0);
    position->setEditText(QString());
}

// "MOVE": the device shown in MOVE FROM to the number in MOVE TO; the list is reloaded once the controller has
// moved it.
void TForm1::Button26Click()
{
    OwdStandardPage *device = TabItem4->TabItem20;
    const int from = NumberOr(device->Text65->text().remove(u' '), -1);
    const int to = NumberOr(device->ComboEdit14->currentText(), -1);
    if (from > 0 && to > 0) {
        TcpUdpRsClient1Senden(QStringLiteral("set,owb,move,%1,%2").arg(from).arg(to), 0);
        OwdListReloadDelay = MoveReloadDelayTicks;
        TabItem4->ListBox1->clear();
        RESTORE->ListBox5->clear();
        SetTextColor(device->Text68, Colours::Blue);
        device->Text68->setText("* Also possibel with \"drag&drop\"");
        return;
    }
    SetTextColor(device->Text68, Colours::Red);
    if (from < 1)
        device->Text68->setText("Value \"MOVE from\" incorrect - please select item in the left box");
    if (to < 1)
        device->Text68->setText("Value \"MOVE to\" incorrect- please choose");
}
