/*
 * Takes the main window from its first control states through its first showing to its close.
 * FormCreate prepares controls, folders and HTTP limits, and showEvent runs FormShow once. A close
 * request enters at closeEvent, which lets FormCloseQuery object first and calls FormClose only
 * when nothing does. Ending the event loop does not destroy the window; the destructor saves the
 * state later, while the controls still exist.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/factory_page.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_restore_page.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "services/documentation_viewer_windows.h"
#include "workbench/data_debug_page.h"
#include "workbench/focus_window.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_key_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/program_folders.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_key_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/system_page.h"
#include "workbench/tab_visibility.h"
#include "workbench/version_text.h"
#include "workbench/windows.h"

TForm1::~TForm1()
{
    FormSaveState();
    // The documentation viewers lie in pages of this window but are windows of their own, freed after it.
    for (DocumentationViewer *viewer : std::initializer_list<DocumentationViewer *>{Form11, Form12, Form13, Form14}) {
        // A widget deletes its children, so a viewer left under its page would be freed with this
        // window and then a second time. Null entries are skipped.
        if (viewer)
            viewer->setParent(nullptr);
    }
}

void TForm1::FormCreate()
{
    Text94->clear();
    for (QTabWidget *tabs : {TabControl1, TabControl2, TabControl3, TabControl4, TabControl5, TabItem4->TabControl6})
        tabs->setCurrentIndex(0);

    for (QWidget *control : std::initializer_list<QWidget *>{
             TabItem4->TabItem20->Text91, TabItem4->TabItem21->Text308, Text92, TabItem4->TabItem20->Text132,
             RESTORE->Text254, TabItem14->Text96, TabItem13->ProgressBar1, TabItem19->ProgressBar5,
             TabItem13->Rectangle40, TabItem25->Rectangle58, TabItem4->Rectangle38})
        SetOpacity(control, 0);

    TabItem11->Text101->setText("FIRMWARE-DOWNLOAD");
    SetTextColor(TabItem11->Text101, 0xFF0000FF);
    Circle17->SetFill(0x00000000);
    Text76->setText("LAST RESPONSE:");

    const ProgramFolders folders = ProgramFolders::FromEnvironment();
    ProgramDir = folders.ProgramDir;
    DataDir = folders.DataDir;
    InternDir = folders.InternDir;
    // The result of Create is only stored here, so startup continues with the three paths set
    // whatever it reports.
    InternDirProblem = folders.Create();

    IdHTTP2->RedirectMaximum = 1;
    IdHTTP2->HandleRedirects = false;
    IdHTTP2->ConnectTimeoutMs = 2000;
    IdHTTP2->ReadTimeoutMs = 2000;
    IdHTTP2->UserAgent = BrowserUserAgent;

    SetTabVisible(TabControl4, TabItem16, false);
    SetTabVisible(TabControl5, TabItem17, false);
    SetTabVisible(TabControl5, TabItem22, false);
    SetTabVisible(TabControl2, TabItem18, false);
    TabItem8->Button108->setVisible(false);
}

QString TForm1::GetVersion() const
{
    return VersionText(WORKBENCH_VERSION_MAJOR, WORKBENCH_VERSION_MINOR, WORKBENCH_VERSION_PATCH,
                       WORKBENCH_VERSION_TWEAK);
}

void TForm1::FocusMove()
{
    Form3->MoveFocus();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event again when a hidden or minimized window returns, and FormShow must not
    // run again then. The flag is set before the call so that a show event arriving during
    // FormShow also stops here.
    if (Shown)
        return;
    Shown = true;
    FormShow();
}

void TForm1::FormCloseQuery(bool &canClose)
{
    // The chart and console settings are kept even when the close is then refused.
    Form16->MyClose();
    Form19->MyClose();
    // Only a positive state refuses the close; zero or less leaves canClose untouched, so the
    // caller must pass it in as true.
    if (FwUploadState > 0) {
        canClose = false;
        Form7->MyShow("INFORMATION", "FIRMWAREUPLOAD ACTIVE - PLEASE WAIT OR CANCEL FIRMWAREUPLOAD.", 1);
    }
}

void TForm1::FormClose()
{
    if (TabItem11->RadioButton1->isChecked())
        TcpDisconnect();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        // Ignoring the event keeps the window open. Returning before FormClose means a refused
        // close, such as during an upload, leaves the TCP connection as it was.
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    CloseAccepted = true;
    // The main window's close ends the program, even while other windows are open. The loop is ended directly: a quit
    // of the application would close every window once more, and it stands for the desktop session's end.
    QCoreApplication::exit(0);
}
