/*
 * Connects the device list, the device panel, the sliders, the error statistic and the restore
 * list to the main window's handlers, and installs the print and save dialogs as callable members.
 * Plain buttons are joined directly to a method; signals with arguments and raw events go through
 * small lambdas. Drops on the device list are filtered first, so that the handler sees only rows
 * of that same list. This must run before the first printout, because printing calls PrintDialog1.
 */
#include <QAction>
#include <QApplication>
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
#include "workbench/control_events.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/save_file_dialog.h"

namespace {

// Rows of the device list are dragged onto other rows of the same list to move a device; nothing else is taken
// and the list itself never moves or removes a row.
void AcceptRowDrops(QListWidget *list, const std::function<void(const QPoint &)> &dropped)
{
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    // After a drag that ends as a move, the view removes the dragged row itself. A copy leaves the
    // rows alone, and the handler decides what moves.
    list->setDefaultDropAction(Qt::CopyAction);
    const auto fromList = [list](QEvent *event) {
        // The cast fits all three events used below, since the drag enter and drag move events
        // derive from QDropEvent.
        auto *drag = static_cast<QDropEvent *>(event);
        if (drag->source() == list) {
            // The action is set and then accepted with accept(); acceptProposedAction() would put
            // the proposed action back, which may be a move.
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        // True ends the event here, for refused drags too, so the list's own drop handling does
        // not run.
        return true;
    };
    // An item view receives its drag events on the viewport, not on the list widget itself.
    OnEvent(list->viewport(), QEvent::DragEnter, fromList);
    OnEvent(list->viewport(), QEvent::DragMove, fromList);
    // Both callables are captured by value because they are used long after this function has
    // returned. The same test runs again for the drop, and only an accepted one reaches the
    // handler, with its point in viewport coordinates.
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
    // The dialog writes the user's choices into the caller's printer. A cancel gives false, and
    // the caller then prints nothing.
    PrintDialog1 = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    // The dialog belongs to the window the user works in, so that it stays above an always-on-top window.
    SaveDialog1 = [this](const SaveFileRequest &request) {
        // No window is active while the user works in another program; the main window is the
        // parent then.
        QWidget *active = QApplication::activeWindow();
        return AskSaveFileName(active ? active : this, request);
    };

    OnClicked(Button8, this, &TForm1::Button8Click);

    OwdDevicesPage *devices = TabItem4;
    OnClicked(devices->Button20, this, &TForm1::Button20Click);
    OnClicked(devices->Button21, this, &TForm1::Button21Click);
    OnClicked(devices->Button109, this, &TForm1::Button109Click);
    // Button109 merely opens a popup menu; the deletion of the controller memory starts with this
    // action.
    connect(MenuItem4, &QAction::triggered, this, [this] { MenuItem4Click(); });
    OnClicked(devices->Button22, this, &TForm1::Button22Click);
    OnClicked(devices->Button2, this, &TForm1::Button2Click);
    OnClicked(devices->Button6, this, &TForm1::Button6Click);
    OnClicked(devices->Button7, this, &TForm1::Button7Click);
    // The signal follows the current row, so arrow keys and a row set by code run the handler as
    // well as a click.
    connect(devices->ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Change(); });
    AcceptRowDrops(devices->ListBox1, [this](const QPoint &point) { ListBox1DragDrop(point); });
    connect(devices->TabControl6, &QTabWidget::currentChanged, this, [this] { TabControl6Change(); });

    OwdStandardPage *panel = devices->TabItem20;
    OnClicked(panel->Button25, this, &TForm1::Button25Click);
    OnClicked(panel->Button53, this, &TForm1::Button53Click);
    OnClicked(panel->Button55, this, &TForm1::Button55Click);
    OnClicked(panel->Button27, this, &TForm1::Button27Click);
    // The release comes after the key has changed the text, so the handler can measure the result.
    // Returning false leaves the event to the field as well.
    OnEvent(panel->Edit15, QEvent::KeyRelease, [this](QEvent *) {
        Edit15KeyUp();
        return false;
    });
    OnEvent(panel->Edit16, QEvent::KeyRelease, [this](QEvent *) {
        Edit16KeyUp();
        return false;
    });
    // Channels are numbered from 1 in the order Channels() returns them. Each lambda copies the
    // number, so the first row keeps 1 after the counter has moved on to 2; a reference would
    // point to a local variable that is gone by the time of the click.
    int channel = 1;
    for (const PanelChannel &controls : panel->Channels()) {
        connect(controls.On, &QPushButton::clicked, this,
                [this, channel] { ChannelButtonClick(channel, ChannelKey::On); });
        connect(controls.Off, &QPushButton::clicked, this,
                [this, channel] { ChannelButtonClick(channel, ChannelKey::Off); });
        connect(controls.Stop, &QPushButton::clicked, this,
                [this, channel] { ChannelButtonClick(channel, ChannelKey::Stop); });
        ++channel;
    }
    // valueChanged also comes when code sets the slider to a new value, not just when the user
    // drags it.
    connect(TabItem23->TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    OnClicked(TabItem23->Button15, this, &TForm1::Button15Click);
    connect(panel->TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(panel->TrackBar3, &QSlider::valueChanged, this, [this] { TrackBar3Change(); });
    OnClicked(panel->Button23, this, &TForm1::Button23Click);
    OnClicked(panel->Button24, this, &TForm1::Button24Click);

    OwdStatisticPage *statistic = TabItem22;
    OnClicked(statistic->Button110, this, &TForm1::Button110Click);
    OnClicked(statistic->Button111, this, &TForm1::Button111Click);
    OnClicked(statistic->Button112, this, &TForm1::Button112Click);
    // The error list's selection shows the device list's selected device again.
    connect(statistic->ListBox9, &QListWidget::currentRowChanged, this, [this] { ListBox1Change(); });

    // A click chooses a project row; the keyboard chooses it with Enter or Space. Moving through the rows alone does
    // not, because the device-list restore moves the current row itself before it calls the handler.
    connect(RESTORE->ListBox6, &QListWidget::itemClicked, this, [this] { ListBox6Click(); });
    // Return and the keypad's Enter are two different keys in Qt, so both are tested.
    OnKeyPress(RESTORE->ListBox6, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            ListBox6Click();
    });

    // False lets the group box go on with its own resize handling.
    OnEvent(TabItem23->GroupBox39, QEvent::Resize, [this](QEvent *) {
        GroupBox39Resize();
        return false;
    });
}
