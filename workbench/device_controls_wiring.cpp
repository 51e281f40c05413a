#include <QAction>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include "projects/project_expert_restore_page.h"
#include "workbench/analog_io_page.h"
#include "workbench/event_hook.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/save_file_dialog.h"

namespace {

void OnClick(QPushButton *button, QObject *context, const std::function<void()> &handler)
{
    QObject::connect(button, &QPushButton::clicked, context, handler);
}

// Rows of the device list are dragged onto other rows of the same list to move a device; nothing else is taken
// and the list itself never moves or removes a row.
void AcceptRowDrops(QListWidget *list, const std::function<void(const QPoint &)> &dropped)
{
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::CopyAction);
    const auto fromList = [list](QEvent *event) {
        auto *drag = static_cast<QDropEvent *>(event);
        if (drag->source() == list) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    };
    OnEvent(list->viewport(), QEvent::DragEnter, fromList);
    OnEvent(list->viewport(), QEvent::DragMove, fromList);
    OnEvent(list->viewport(), QEvent::Drop, [fromList, dropped](QEvent *event) {
        fromList(event);
        if (event->isAccepted())
            dropped(static_cast<QDropEvent *>(event)->position().toPoint());
        return true;
    });
}

} // namespace

void TForm1::ConnectDeviceControls()
{
    PrintDialog1 = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    SaveDialog1 = [this](const SaveFileRequest &request) { return AskSaveFileName(this, request); };

    OnClick(Button8, this, [this] { Button8Click(); });

    OwdDevicesPage *devices = TabItem4;
    OnClick(devices->Button20, this, [this] { Button20Click(); });
    OnClick(devices->Button21, this, [this] { Button21Click(); });
    OnClick(devices->Button109, this, [this] { Button109Click(); });
    connect(MenuItem4, &QAction::triggered, this, [this] { MenuItem4Click(); });
    OnClick(devices->Button22, this, [this] { Button22Click(); });
    OnClick(devices->Button2, this, [this] { Button2Click(); });
    OnClick(devices->Button6, this, [this] { Button6Click(); });
    OnClick(devices->Button7, this, [this] { Button7Click(); });
    connect(devices->ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Change(); });
    AcceptRowDrops(devices->ListBox1, [this](const QPoint &point) { ListBox1DragDrop(point); });
    connect(devices->TabControl6, &QTabWidget::currentChanged, this, [this] { TabControl6Change(); });

    OwdStandardPage *panel = devices->TabItem20;
    OnClick(panel->Button25, this, [this] { Button25Click(); });
    OnClick(panel->Button53, this, [this] { Button53Click(); });
    OnClick(panel->Button55, this, [this] { Button55Click(); });
    OnClick(panel->Button27, this, [this] { Button27Click(); });
    OnEvent(panel->Edit15, QEvent::KeyRelease, [this](QEvent *) {
        Edit15KeyUp();
        return false;
    });
    OnEvent(panel->Edit16, QEvent::KeyRelease, [this](QEvent *) {
        Edit16KeyUp();
        return false;
    });
    int channel = 1;
    for (const PanelChannel &controls : panel->Channels()) {
        OnClick(controls.On, this, [this, channel] { ChannelButtonClick(channel, ChannelKey::On); });
        OnClick(controls.Off, this, [this, channel] { ChannelButtonClick(channel, ChannelKey::Off); });
        OnClick(controls.Stop, this, [this, channel] { ChannelButtonClick(channel, ChannelKey::Stop); });
        ++channel;
    }
    connect(TabItem23->TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    OnClick(TabItem23->Button15, this, [this] { Button15Click(); });
    connect(panel->TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(panel->TrackBar3, &QSlider::valueChanged, this, [this] { TrackBar3Change(); });
    OnClick(panel->Button23, this, [this] { Button23Click(); });
    OnClick(panel->Button24, this, [this] { Button24Click(); });

    OwdStatisticPage *statistic = TabItem22;
    OnClick(statistic->Button110, this, [this] { Button110Click(); });
    OnClick(statistic->Button111, this, [this] { Button111Click(); });
    OnClick(statistic->Button112, this, [this] { Button112Click(); });
    // The error list's selection shows the device list's selected device again.
    connect(statistic->ListBox9, &QListWidget::currentRowChanged, this, [this] { ListBox1Change(); });

    connect(RESTORE->ListBox6, &QListWidget::itemClicked, this, [this] { ListBox6Click(); });

    OnEvent(TabItem23->GroupBox39, QEvent::Resize, [this](QEvent *) {
        GroupBox39Resize();
        return false;
    });
}
