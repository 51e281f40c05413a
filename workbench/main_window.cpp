/*
 * Builds the main window: the top panel, the nested tab controls with their pages, the timers, the
 * menus and the signal connections. The constructor fixes the order: first the controls, then the
 * Create and Connect steps that work on them, then the change signals of the tabs and combo boxes,
 * and last FormCreate. Pages and controls are kept in public members through which handlers in
 * other files reach them, and Qt parents own them.
 */
#include "workbench/main_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "link/interface_page.h"
#include "link/shapes.h"
#include "projects/factory_page.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_general_page.h"
#include "projects/project_information_page.h"
#include "projects/project_restore_page.h"
#include "services/doku_page.h"
#include "services/help_support_page.h"
#include "workbench/analog_io_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/digital_io_page.h"
#include "workbench/general_reset_page.h"
#include "workbench/home_page.h"
#include "workbench/named_controls.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_key_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_key_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/system_page.h"

namespace {

// The holder is the page that the outer tab control shows. Its layout makes the inner tab control
// fill it and follow its size.
QTabWidget *SubTabs(QWidget *holder, const char *name)
{
    auto *tabs = Named(new QTabWidget(holder), name);
    (new QVBoxLayout(holder))->addWidget(tabs);
    return tabs;
}

} // namespace

TForm1::TForm1()
{
    setObjectName("Form1");
    setWindowTitle("Ormix-Zuridizoda - Velantor 3.0");
    // A minimum size replaces snapping the window back while its border is dragged.
    setMinimumSize(900, 600);
    // main.cpp passes this size and the minimum to FirstStartSize before the window is first
    // shown.
    resize(1024, 768);
    setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    // The control and page pointers have no initial value in the header, so whatever uses them
    // must come after BuildTopPanel and BuildTabs.
    BuildTopPanel();
    layout->addWidget(Panel1);
    BuildTabs();
    layout->addWidget(TabControl1);

    // The three timers are set up but not started here; main.cpp starts Timer1 and Timer2 once the
    // window is shown.
    Timer1 = Named(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);
    // A handler that runs an event loop, for example for a dialog, could be entered again by its
    // own timer. Each tick therefore goes through a guard, and each timer has its own, so that one
    // busy timer does not hold up the others.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Guard.Run([this] { Timer1Timer(); }); });
    Timer2 = Named(new QTimer(this), "Timer2");
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Guard.Run([this] { Timer2Timer(); }); });
    Timer3 = Named(new QTimer(this), "Timer3");
    Timer3->setInterval(200);
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3Guard.Run([this] { Timer3Timer(); }); });

    // PopupMenu1 is still empty here, while PopupMenu2 gets its entry at once. MenuItem4 belongs
    // to that menu.
    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    PopupMenu2 = Named(new QMenu(this), "PopupMenu2");
    MenuItem4 = Named(PopupMenu2->addAction("DELETE PERMANENT MEMORY"), "MenuItem4");
    IdHTTP2 = Named(new WebClient(this), "IdHTTP2");

    CreateLink();
    CreateFirmwareControls();
    CreateFtpEntries();
    ConnectDeviceControls();
    ConnectSettingsControls();
    ConnectControllerPages();
    ConnectFactoryPage();
    ConnectProgramSettings();
    ConnectProjectControls();
    ConnectCommandLine();
    ConnectLinksAndSideTools();
    CreateSupportMail();
    // Connected only now because adding the first tab, or the first items of a combo box, already
    // changes the current index. The handlers would otherwise run on a half-built window.
    connect(TabControl1, &QTabWidget::currentChanged, this, [this] { TabControl1Change(); });
    connect(TabControl4, &QTabWidget::currentChanged, this, [this] { TabControl4Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ComboBox3Change(); });

    // Comes last, so that a tab or combo box selection made during start-up reaches the handlers
    // connected above.
    FormCreate();
}

void TForm1::BuildTopPanel()
{
    Panel1 = Named(new QWidget(this), "Panel1");
    Panel1->setFixedHeight(57);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(QPalette(Qt::white));
    // Two lines, so that everything fits the window's minimum width: each button with its lamp beside it and its
    // state text below.
    auto *grid = new QGridLayout(Panel1);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(1);

    Image1 = Named(new QLabel(Panel1), "Image1");
    Image1->setCursor(Qt::PointingHandCursor);
    // The picture spans both lines of the grid. Its 50 pixels and the two margins of 2 make 54,
    // which fits the fixed panel height of 57; a taller picture needs a taller panel.
    Image1->setFixedSize(150, 50);
    ComboBox2 = Named(new QComboBox(Panel1), "ComboBox2");
    ComboBox2->addItems({"VIEW MINIMUM", "VIEW NORMAL", "VIEW EXPERT"});
    ComboBox3 = Named(new QComboBox(Panel1), "ComboBox3");
    ComboBox3->addItems({"DOKU DEUTSCH", "DOCU ENGLISH"});
    // No view mode or language is chosen until the program settings choose one.
    for (QComboBox *combo : {ComboBox2, ComboBox3}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Adding items to an empty combo box selects the first one, and this takes that selection
        // back.
        combo->setCurrentIndex(-1);
    }
    Text76 = Named(new QLabel("LAST RESPONSE:", Panel1), "Text76");
    Text77 = Named(new QLabel("---", Panel1), "Text77");
    Button46 = Named(new QPushButton("UPDATE", Panel1), "Button46");
    Circle18 = Named(new Circle(Panel1), "Circle18");
    Text94 = Named(new QLabel(Panel1), "Text94");
    Button8 = Named(new QPushButton("RUN 1/0", Panel1), "Button8");
    Circle17 = Named(new Circle(Panel1), "Circle17");
    Text92 = Named(new QLabel("RUN / PAUSE", Panel1), "Text92");
    Button5 = Named(new QPushButton("CONNECT TO CONTROLLER", Panel1), "Button5");
    Button5->setMinimumWidth(210);
    Circle12 = Named(new Circle(Panel1), "Circle12");
    // Lamp and text start in the disconnected state, which matches NetConnected and ComConnected
    // starting at 0.
    Circle12->SetFill(0xFFFF0000);
    Text83 = Named(new QLabel("DISCONNECTED", Panel1), "Text83");

    grid->addWidget(Image1, 0, 0, 2, 1);
    grid->addWidget(ComboBox2, 0, 1);
    grid->addWidget(ComboBox3, 1, 1);
    grid->addWidget(Text76, 0, 2);
    grid->addWidget(Text77, 1, 2);
    // Column 3 holds no control. It takes the spare width and so pushes the buttons to the right
    // edge.
    grid->setColumnStretch(3, 1);
    int column = 4;
    // Only the first entry spells out the tuple type, and the other two are converted to it. The
    // groups start at columns 4, 6 and 8, with the lamp one column further and the state text
    // below both.
    for (const auto &[button, lamp, state] : {std::tuple<QPushButton *, Circle *, QLabel *>{Button46, Circle18, Text94},
                                              {Button8, Circle17, Text92},
                                              {Button5, Circle12, Text83}}) {
        grid->addWidget(button, 0, column);
        grid->addWidget(lamp, 0, column + 1);
        grid->addWidget(state, 1, column, 1, 2);
        column += 2;
    }
}

// Makes the pages first and adds them to their tab controls afterwards, level by level. The order
// of the addTab calls, not the order of creation, gives the tabs their place and index. A new page
// needs its member set here, before the Connect steps of the constructor run.
void TForm1::BuildTabs()
{
    TabControl1 = Named(new QTabWidget(this), "TabControl1");

    TabItem1 = new HomePage(TabControl1);

    // A plain widget that only carries the inner tab control. CONTROLLER, SETTING and 1-WIRE/OWD
    // are built the same way.
    TabItem9 = Named(new QWidget(TabControl1), "TabItem9");
    TabControl3 = SubTabs(TabItem9, "TabControl3");
    GENERAL = new ProjectGeneralPage(TabControl3);
    TabItem14 = new ProjectRestorePage(TabControl3);
    RESTORE = new ProjectExpertRestorePage(TabControl3);
    RESTOREINFORMATION = new ProjectInformationPage(TabControl3);
    TabControl3->addTab(GENERAL, "GENERAL");
    TabControl3->addTab(TabItem14, "RESTORE");
    TabControl3->addTab(RESTORE, "EXPERT RESTORE");
    TabControl3->addTab(RESTOREINFORMATION, "COMMUNICATION/INFO");

    TabItem2 = Named(new QWidget(TabControl1), "TabItem2");
    TabControl2 = SubTabs(TabItem2, "TabControl2");
    TabItem11 = new InterfacePage(TabControl2);
    TabItem25 = new SystemPage(TabControl2);
    TabItem12 = new DigitalIoPage(TabControl2);
    TabItem23 = new AnalogIoPage(TabControl2);
    TabItem15 = new GeneralResetPage(TabControl2);
    TabItem18 = new FactoryPage(TabControl2);
    TabControl2->addTab(TabItem11, "INTERFACE");
    TabControl2->addTab(TabItem25, "SYSTEM");
    TabControl2->addTab(TabItem12, "I/O DIGITAL");
    TabControl2->addTab(TabItem23, "I/O ANALOG");
    TabControl2->addTab(TabItem15, "GENERAL RESET");
    // Always added, so that its page and pointer exist in every run; EnterInternalMode makes the
    // tab visible.
    TabControl2->addTab(TabItem18, "INTERN");

    TabItem3 = Named(new QWidget(TabControl1), "TabItem3");
    TabControl4 = SubTabs(TabItem3, "TabControl4");
    TabItem13 = new SettingsMainPage(TabControl4);
    TabItem16 = new SettingsKeyPage(TabControl4);
    TabItem19 = new SensorFinderSettingsPage(TabControl4);
    TabControl4->addTab(TabItem13, "MAIN");
    TabControl4->addTab(TabItem16, "KEY");
    TabControl4->addTab(TabItem19, "AUTO-VASKOR");

    TabItem5 = Named(new QWidget(TabControl1), "TabItem5");
    TabControl5 = SubTabs(TabItem5, "TabControl5");
    TabItem4 = new OwdDevicesPage(TabControl5);
    TabItem17 = new OwdKeyPage(TabControl5);
    TabItem22 = new OwdStatisticPage(TabControl5);
    TabControl5->addTab(TabItem4, "1-WIRE/OWD");
    TabControl5->addTab(TabItem17, "KEY");
    TabControl5->addTab(TabItem22, "1-WIRE/OWD STATISTIC");

    TabItem8 = new DataDebugPage(TabControl1);
    // Stays an empty page, because the chart has a window of its own.
    TabItem24 = Named(new QWidget(TabControl1), "TabItem24");
    TabItem7 = new DokuPage(TabControl1);
    TabItem10 = new HelpSupportPage(TabControl1);

    // The first page added becomes the current one, so the window opens on HOME. It gets index 0,
    // the value PreviousMainTab starts with; the others follow up to 8 for HELP/SUPPORT. Inserting
    // a tab in between shifts the indices after it.
    TabControl1->addTab(TabItem1, "HOME");
    TabControl1->addTab(TabItem9, "PROJECT");
    TabControl1->addTab(TabItem2, "CONTROLLER");
    TabControl1->addTab(TabItem3, "SETTING");
    TabControl1->addTab(TabItem5, "1-WIRE/OWD");
    TabControl1->addTab(TabItem8, "DATA/DEBUG");
    TabControl1->addTab(TabItem24, "CHART");
    TabControl1->addTab(TabItem7, "DOKU");
    TabControl1->addTab(TabItem10, "HELP/SUPPORT");
}
