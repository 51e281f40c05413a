#pragma once

#include <QMainWindow>
#include <array>

#include "link/reentry_guard.h"
#include "link/web_client.h"

class AnalogIoPage;
class Circle;
class DataDebugPage;
class DigitalIoPage;
class DokuPage;
class FactoryPage;
class GeneralResetPage;
class HelpSupportPage;
class HomePage;
class InterfacePage;
class OwdDevicesPage;
class OwdKeyPage;
class OwdStatisticPage;
class ProjectExpertRestorePage;
class ProjectGeneralPage;
class ProjectInformationPage;
class ProjectRestorePage;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class SensorFinderSettingsPage;
class SettingsKeyPage;
class SettingsMainPage;
class SystemPage;

// The main window: a top panel and one tab control whose pages hold the controller, device, project, data and
// documentation pages. Handlers keep the names of their controls; their bodies live beside the code of the page or
// sequence they belong to.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // ---- life cycle
    void FormCreate();
    void FormShow();
    void FormCloseQuery(bool &canClose);
    void FormClose();
    void FormSaveState();
    void FormResize();
    void TabControl1Change();
    void TabControl4Change();
    QString GetVersion() const;
    // The focus window shown and closed at once: the control being edited commits its pending edit.
    void FocusMove();

    // ---- page activations
    void MyTabItem2Click();
    void MyTabItem3Click();
    void MyTabItem5Click();
    void MyTabItem7Click();
    void MyTabItem8Click();
    void MyTabItem10Click();
    void MyTabItem19Click();

    // ---- timers: one tick each, so tests drive sequences tick by tick
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    // ---- link
    void TcpDisconnect();
    void TcpUdpRsClient1Senden(const QString &text, int mode);

    // ---- reply parser: every reply line of the controller, in arrival order
    void BefehlAuswerten(const QString &line);

    // ---- project compare
    void VergleicheRestoreInformation();

    // ---- device list
    void Button20Click();

    // ---- analog-input value tiles
    void FramesAktualisieren(const QString &sensorNo, const QString &value);

    // ---- top panel
    QWidget *Panel1;
    QLabel *Image1;
    QComboBox *ComboBox2; // view mode
    QComboBox *ComboBox3; // documentation language
    QLabel *Text76;
    QLabel *Text77;
    QPushButton *Button46;
    Circle *Circle18;
    QLabel *Text94;
    QPushButton *Button8;
    Circle *Circle17;
    QLabel *Text92;
    QPushButton *Button5;
    Circle *Circle12;
    QLabel *Text83;

    // ---- tabs and pages
    QTabWidget *TabControl1;
    HomePage *TabItem1;
    QWidget *TabItem9; // PROJECT
    QTabWidget *TabControl3;
    ProjectGeneralPage *GENERAL;
    ProjectRestorePage *TabItem14;
    ProjectExpertRestorePage *RESTORE;
    ProjectInformationPage *RESTOREINFORMATION;
    QWidget *TabItem2; // CONTROLLER
    QTabWidget *TabControl2;
    InterfacePage *TabItem11;
    SystemPage *TabItem25;
    DigitalIoPage *TabItem12;
    AnalogIoPage *TabItem23;
    GeneralResetPage *TabItem15;
    FactoryPage *TabItem18;
    QWidget *TabItem3; // SETTING
    QTabWidget *TabControl4;
    SettingsMainPage *TabItem13;
    SettingsKeyPage *TabItem16;
    SensorFinderSettingsPage *TabItem19;
    QWidget *TabItem5; // 1-WIRE/OWD
    QTabWidget *TabControl5;
    OwdDevicesPage *TabItem4;
    OwdKeyPage *TabItem17;
    OwdStatisticPage *TabItem22;
    DataDebugPage *TabItem8;
    QWidget *TabItem24; // CHART: choosing it opens the chart window
    DokuPage *TabItem7;
    HelpSupportPage *TabItem10;

    // ---- non-visual components
    QTimer *Timer1; // 1000 ms
    QTimer *Timer2; // 100 ms
    QTimer *Timer3; // 200 ms, factory sequence
    QMenu *PopupMenu1;
    QMenu *PopupMenu2;
    WebClient *IdHTTP2;

    // ---- folders (trailing "/")
    QString ProgramDir;
    QString DataDir;
    QString InternDir;

    // ---- main-window state
    int PreviousMainTab = 0;
    int LastWindowHeight = 0;
    int LastWindowWidth = 0;
    int ChartOpenDelay = 0;
    quint8 FwUploadState = 0;
    qint64 PdfReaderPid = 0;
    quint8 ParaViewerLoaded = 0;
    quint8 DokuViewerLoaded = 0;
    quint8 HelpViewerLoaded = 0;
    quint8 ParaVaskorViewerLoaded = 0;

    // ---- link state
    QString LastSentCommand; // the text of the last call of the send routine

    // ---- reply parser: what the controller reported, for the sequences, the compare and the factory sequence
    QString FactoryReplyKey; // keyword of the last factory-relevant reply ("FACID" ... "DATE", "INF")
    quint8 ControllerNewFlag = 0;
    QString ControllerTime;
    QString ControllerDate;
    int ControllerFwMajor = 0;
    int ControllerFwBuild = 0;
    int McuSeries = 0; // 1 to 6
    quint8 InfoLoaded = 0;
    quint8 SettingsLoaded = 0;
    quint8 OwdListLoaded = 0;
    int SettingsCompareDelay = 0; // Timer2 ticks until the project's settings are compared
    // Sensor-finder settings reply: 0 after its header, 1 to 8 while its lines are expected, -1 otherwise.
    int FindSetLine = -1;
    quint8 OwdRestoreAck = 0; // device-list restore: 1 id set, 2 name set, 3 article set, 4 list saved

    // ---- online firmware check: the newest published firmware (empty and 0 until a check answered)
    QString NewestFirmwareText;
    int NewestFirmwareMajor = 0;
    int NewestFirmwareBuild = 0;

    // ---- device list and selected device
    quint8 SelectedOwdNo = 0; // 0 for none
    // Main value (0) and channels 1 to 8 of the selected device.
    std::array<QString, 9> OwdValues{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    quint8 SensorFinderActive = 0;
    int FinderReplyTimeout = 0;
    int OwdListReloadDelay = 0; // Timer2 ticks; list replies are ignored meanwhile
    int OwdRestoreState = 0;    // device-list restore sequence, 0 idle

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildTopPanel();
    void BuildTabs();
    void PlaceViewers();

    ReentryGuard Timer1Guard;
    ReentryGuard Timer2Guard;
    ReentryGuard Timer3Guard;
    bool Shown = false;
};
