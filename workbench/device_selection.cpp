#include "workbench/device_selection.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "link/control_state.h"
#include "link/number_text.h"
#include "link/owd_list_lines.h"
#include "link/routines.h"
#include "projects/product_list_window.h"
#include "projects/project_expert_restore_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/windows.h"

namespace {

constexpr int StandardTab = 0;
constexpr int SensorFinderTab = 1;
const QString FreePosition = QStringLiteral("FFFFFFFFFFFFFFFF");

// A whole number within 0 and maximum, else 0.
int NumberWithin(int number, int maximum)
{
    return number >= 0 && number <= maximum ? number : 0;
}

// Fills the OWD INFO fields from a device-list row and makes its device the selected one.
void TakeRow(const QString &row)
{
    OwdStandardPage *info = Form1->TabItem4->TabItem20;
    Form1->SelectedOwdNo = DeviceNoOfRow(row);
    const QString device = QString::number(Form1->SelectedOwdNo);
    info->Text72->setText(device);
    info->Text65->setText(device);

    const QString romId = GetField(row, QStringLiteral(" "), 2);
    info->Edit16->setText(romId == FreePosition ? QString() : romId);

    Form1->SelectedOwdArticleNo = ArticleNoOfRow(row);
    if (Form1->SelectedOwdArticleNo != 0) {
        info->Text70->setText(QString::number(Form1->SelectedOwdArticleNo));
        SetOpacity(info->Text132, 0);
    } else {
        info->Text70->setText(QStringLiteral("---"));
    }

    info->Edit15->setText(SkipFields(row, QStringLiteral("  "), 5));
    info->Text69->setText(QStringLiteral("---"));
}

void ShowProductText()
{
    if (const auto text = Form2->ProductText(QString::number(Form1->SelectedOwdArticleNo)))
        Form1->TabItem4->TabItem20->Text69->setText(*text);
}

} // namespace

quint8 DeviceNoOfRow(const QString &row)
{
    return quint8(NumberWithin(OwdListLineDeviceNo(row), 255));
}

quint16 ArticleNoOfRow(const QString &row)
{
    QString article = GetField(row, QStringLiteral(" "), 4);
    if (article.startsWith(u"DS"))
        article.remove(0, 2);
    return quint16(NumberWithin(NumberOr(article, 0), 65535));
}

void TForm1::ListBox1Change()
{
    SelectedOwdNo = 0;
    const QListWidgetItem *row = TabItem4->ListBox1->currentItem();
    if (!row)
        return;
    OwdSensorFinderPage *finder = TabItem4->TabItem21;
    SetOpacity(finder->Text308, 0);
    TakeRow(row->text());
    const int subTab = TabItem4->TabControl6->currentIndex();
    if (subTab == StandardTab && SelectedOwdArticleNo > 0) {
        SysDataRequestDelay = 10;
        ShowProductText();
    }
    OwdDataAndControl(SelectedOwdNo, SelectedOwdArticleNo);
    if (subTab == SensorFinderTab) {
        // The link's timers ask for the device's data and then probe the finder.
        finder->ClearSensorData();
        finder->Button104->setEnabled(false);
        FinderReplyTimeout = 3;
        FinderProbeTick = 0;
        SensorFinderActive = 1;
        OwdDataRequestDelay = 10;
    }
}

// A row of the project's device list: the device-list restore selects rows one by one through this.
void TForm1::ListBox6Click()
{
    SelectedOwdNo = 0;
    const QListWidgetItem *row = RESTORE->ListBox6->currentItem();
    if (!row)
        return;
    TakeRow(row->text());
    if (SelectedOwdArticleNo != 0) {
        TcpUdpRsClient1Senden(QStringLiteral("get,sys,data"), 0);
        ShowProductText();
    }
    OwdDataAndControl(SelectedOwdNo, SelectedOwdArticleNo);
}

void TForm1::TabControl6Change()
{
    ListBox1Change();
}

// The row under the drop point is where the selected device (shown in OWD MOVE FROM) moves to; the MOVE button
// of the device fields does the move.
void TForm1::ListBox1DragDrop(const QPoint &dropPoint)
{
    const QModelIndex target = TabItem4->ListBox1->indexAt(dropPoint);
    if (!target.isValid())
        return;
    TabItem4->TabItem20->ComboEdit14->setEditText(QString::number(target.row() + 1));
    Button26Click();
}
