#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "link/line_splitter.h"
#include "link/memo_batch.h"
#include "link/reentry_guard.h"
#include "link/web_client.h"
#include "services/boot_loader_transfer.h"
#include "services/side_tool.h"

class AnalogIoPage;
class Circle;
class DataDebugPage;
class DigitalIoPage;
class DocumentationViewer;
class DokuPage;
struct EditorRule;
class FactoryPage;
class GeneralResetPage;
class HelpSupportPage;
class HomePage;
class IniFile;
class InterfacePage;
class OwdDevicesPage;
class OwdKeyPage;
class OwdStatisticPage;
class ProjectExpertRestorePage;
class ProjectGeneralPage;
class ProjectInformationPage;
class ProjectRestorePage;
class QAction;
class QComboBox;
class QHostAddress;
class QLabel;
class QMenu;
class QNetworkReply;
class QPrinter;
class QPushButton;
class QSessionManager;
class QTabWidget;
class QTimer;
class QUdpSocket;
class SensorFinderSettingsPage;
class SerialPort;
class SettingsKeyPage;
class SettingsMainPage;
class SmtpClient;
class SystemPage;
class TcpClient;
class TFrame4;
struct OpenFileRequest;
struct SaveFileRequest;
enum class SettingsCopy;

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
    // The desktop session saves (QGuiApplication::commitDataRequest), at its end or while it goes on.
    void CommitSessionData(QSessionManager &manager);
    // The close was taken: the program is ending and what the close keeps has been kept.
    bool CloseAccepted = false;
    // Nobody waits for the program's answers any more: its end was asked by a signal or by the end of the desktop
    // session (or, for its own save only, the session saves). A failure found meanwhile goes to standard error instead
    // of a note that would hold the end.
    bool UnattendedExit = false;
    // A failure found while the program ends: the note shown by note, or standard error when the end is unattended;
    // a note that such an end closes unanswered goes there as well.
    void TellExitFailure(const QString &caption, const QString &text, const std::function<void()> &note) const;
    void TabControl1Change();
    void TabControl4Change();
    QString GetVersion() const;
    // The focus window shown and closed at once: the control being edited commits its pending edit.
    void FocusMove();

    // ---- view modes and page activations
    void ComboBox2Change();             // the view mode chosen in the top panel
    void RadioButton5Change();          // VIEW MINIMUM
    void RadioButton3Change();          // VIEW NORMAL
    void RadioButton4Change();          // VIEW EXPERT
    quint8 ProductListLoaded = 0;       // the catalogue is read once per run, on the first visit of 1-WIRE/OWD
    quint8 ControllerPictureLoaded = 0; // 1 once the online controller picture was shown
    QPointer<QNetworkReply> ControllerPictureReply; // the online picture asked for, until it answered
    void ControllerPictureAnswered(QNetworkReply *reply);
    void MyTabItem2Click();
    void MyTabItem3Click();
    void MyTabItem5Click();
    void MyTabItem7Click();
    void MyTabItem8Click();
    void MyTabItem10Click();
    void MyTabItem19Click();

    // ---- documentation viewers
    void ComboBox3Change(); // the documentation language chosen in the top panel
    // A viewer holds its document in the current language (loaded) and has been laid over its page (placed).
    quint8 ParaViewerLoaded = 0;
    quint8 DokuViewerLoaded = 0;
    quint8 HelpViewerLoaded = 0;
    quint8 ParaVaskorViewerLoaded = 0;
    quint8 ParaViewerPlaced = 0;
    quint8 DokuViewerPlaced = 0;
    quint8 HelpViewerPlaced = 0;
    quint8 ParaVaskorViewerPlaced = 0;

    // ---- links and side tools
    void ConnectLinksAndSideTools();
    void Text12Click();   // the web address on HOME
    void Image1Click();   // the logo in the top panel
    void Image3Click();   // the controller picture
    void Text14Click();   // Button91 "VELANTOR DOWNLOAD"
    void Image4Click();   // the video symbol on HOME
    void Button89Click(); // "HOW TO & SUPPORT VIDEOS"
    void Text81Click();   // the sales mail address
    void Text5Click();    // the support mail address
    void Button1Click();  // "SHOW TERMS"
    void Button11Click(); // "NETWORK SETTING CONTROLLER-INTERFACE": the network set-up tool
    void Button44Click(); // "START REMOTE": the remote-support program
    // Reads the side tools' places of the program settings.
    void ReadSideTools(const IniFile &ini, SettingsCopy copy);
    SideTool NetworkTool{"lanvisor.exe"};
    SideTool RemoteSupportTool{"Tavrodesk.exe"};

    // ---- timers: one tick each, so tests drive sequences tick by tick
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    // ---- link: send routine and transports
    void TcpUdpRsClient1Senden(const QString &cmd, quint8 mode);
    void Button5Click();
    void TcpConnect(const QString &host, int port);
    void TcpDisconnect();
    void UdpConnect();
    void UdpDisconnect();
    void IdTCPClient1Status(const QString &statusText);
    void VerbindeUeberVelantor();
    void Button107Click(); // INTERN: opens the HTTP test window
    // The status line Text83: local time, " - " and the text.
    void ShowLinkStatus(const QString &text);
    // Which network protocol carries the link: TCP when ticked or through the relay, UDP when ticked otherwise.
    bool TcpInUse() const;
    bool UdpInUse() const;
    // True when the send routine would find no open link and show its not-connected note.
    bool SendFindsNoLink() const;
    // Raw bytes to the controller over the open TCP connection or as one datagram; a failure shows
    // "FAILED TO CONNECT" in the status line and gives false.
    bool WriteTcp(const QByteArray &bytes);
    bool WriteUdp(const QByteArray &datagram);

    TcpClient *IdTCPClient1;
    QUdpSocket *IdUDPServer1;
    SerialPort *Serial;
    QString LastSentCommand;
    quint8 NetConnected = 0;
    quint8 ComConnected = 0;
    quint8 RelayMode = 0;
    quint8 RelayRequest = 0;

    // ---- link: receive path
    // Each source keeps its own unfinished line; MODBUS lines are always complete.
    enum class LineSource { Tcp, Udp, Serial, Modbus };
    void ProcEmpfangen(const QString &buffer, LineSource source);
    void TcpPoll();
    void IdUDPServer1UDPRead(const QByteArray &datagram, const QHostAddress &sender);
    void UdpHandOver();
    // Forgets what a source received but did not deliver yet: a new or closed link starts clean.
    void ClearReceived(LineSource source);
    // Says once in the command memo how much received text was dropped, after the flood.
    void ReportDroppedText();
    // Received characters not delivered yet: the TCP and UDP buffers and what the splitters hold.
    qsizetype ReceivedWaiting() const;

    QString ReceiveBuffer; // TCP text taken from the connection, not yet ended by LF
    int ReceiveChunkCount = 0;
    qint64 LastTcpTick = 0; // when TCP text last arrived
    QString UdpReceiveBuffer;
    qint64 LastUdpTick = 0;
    quint32 UdpDatagramsIgnored = 0; // datagrams from other senders than the controller
    // The time one batch may spend on its lines; the rest waits for the next tick.
    qint64 ReceiveBudgetMs = 30;
    qint64 ReceiveDroppedChars = 0; // received text dropped because more came than could be handled

    // ---- link: MODBUS polling
    void ModbusTcpScan();
    void ModbusSerialResponse(const QByteArray &chunk);
    // Requests go over TCP or the serial line; UDP has no MODBUS path.
    bool ModbusPossible() const;

    std::array<quint8, 31> ModbusUnitTable{}; // entry u (1 to 30) is 1 while unit u is polled
    quint8 ModbusUnit = 0;
    quint8 ModbusMode = 0;

    // ---- link: interface page
    void ComboBox1Change();
    void Button12Click();
    void Button13Click();
    void Edit1KeyUp(const QString &keyText);
    void Edit1Change();
    void NumberBox1Change();
    void RadioButton1Change();
    void RadioButton2Change();

    QString SelectedInterface;
    // Serial ports the system does not list (pseudo-terminals), named in the program settings.
    QStringList ExtraSerialPorts;

    // ---- reply parser
    void BefehlAuswerten(const QString &line);

    // ---- analog-input value tiles
    void AlleFramesLoeschen();
    void FramesAktualisieren(const QString &sensorNo, const QString &value);
    void GroupBox39Resize();

    // The size of the analog-input area the tiles were designed for; the start-up records the laid-out size.
    double TileAreaBaseWidth = 980;
    double TileAreaBaseHeight = 236;
    double TileScaleX = 1;
    double TileScaleY = 1;
    std::array<QPointer<TFrame4>, 21> ValueTiles; // slot k holds the tile of input k (1 to 20)
    int HighestTileNo = 0;                        // since the tiles were last cleared

    // ---- project compare and restore
    void VergleicheRestoreInformation();
    void VergleicheFileConttrollerSettings();
    void Button64Click(); // LOAD ALL CONTROLLER SETTINGS (also Button86)
    void Button87Click(); // RESTORE ALL CONTROLLER SETTINGS TO CONTROLLER: the device list, then the settings
    void Button63Click(); // RESTORE ALL OWD TO CONTR.
    void Button65Click(); // RESTORE SETTINGS TO CONTR.
    void Button85Click(); // SET FILE-PARAMETER TO VELANTOR-PARAMETER

    // ---- project file, customer and installer files
    void ConnectProjectControls();
    void Button4Click();  // OPEN PROJECT ...
    void Button54Click(); // SAVE PROJECT AS ...: the load-all sequence, then SaveProject
    void Button47Click(); // customer: LOAD DATA FROM FILE ...
    void Button48Click(); // customer: SAVE DATA TO FILE ...
    void Button50Click(); // installer: SAVE TO FILE
    void Button52Click(); // CREATE PDF PROTOCOL ...: the load-all sequence, then CreatePDF
    void Button51Click(); // OPEN PDF PROTOCOL ...

    QString LastCustomerFile; // the customer file loaded last in this run
    // The open dialog, replaceable so that tests choose the file themselves; empty when cancelled.
    std::function<QString(const OpenFileRequest &request)> OpenDialog1;

    // ---- end actions of the load-all sequence, run after the tick that ends it, in this order
    void CreatePDF();
    void SaveProject();
    void SendSupportmail();

    // ---- support mail
    void CreateSupportMail(); // wires "SUPPORT E-MAIL ..." and makes the SMTP client
    void Button45Click();     // "SUPPORT E-MAIL ...": shows the support-mail form
    SmtpClient *IdSMTP1;

    // ---- steps of Timer1 and Timer2 that other areas own (each body lives with its area)
    void LoadAllStep();            // load-all sequence, Timer1
    void ChannelIndicatorsTick();  // the channel indicators' Tag countdown, Timer1
    void StartFirmwareTransfer();  // FwUploadStartDelay ran out, Timer2
    void ShowBootStatus();         // firmware status text and progress, Timer2
    void SettingsWriteStep();      // write-settings sequence and its progress bars, Timer2
    void SettingsRangeCheckStep(); // delayed range check of the settings editors, Timer2
    void OwdRestoreStep();         // device-list restore sequence, Timer2
    void RelayQueueStep();         // command lines queued by relay clients, Timer2

    // ---- settings editors, settings buttons and write sequence
    void ConnectSettingsControls();
    // The check of an editor's kind at a key release (Qt key code), and the closing of its drop-down list.
    void SettingsEditorKeyUp(QComboBox *editor, const EditorRule &rule, int key);
    void SettingsEditorClosePopup(QComboBox *editor);
    // Runs the pending range re-checks at once, of one editor or (nullptr) of all.
    void SettingsRangeCheckNow(const QWidget *editor = nullptr);
    void Button17Click();  // LOAD FROM CONTROLLER
    void Button18Click();  // TRANSMIT TO CONTROLLER
    void Button19Click();  // SAVE PERMANENT (also Button124)
    void Button90Click();  // EDIT beside KAL ALARM: the special-setting dialog
    void Button102Click(); // sensor finder: LOAD FROM CONTROLLER
    void Button103Click(); // sensor finder: TRANSMIT TO CONTROLLER
    void Button16Click();  // LOAD FACTORY DEFAULT
    void Button104Click(); // SENSOR FINDER ON/OFF
    void Button106Click(); // SET * (bus position)
    void Button26Click();  // MOVE
    void Button93Click();  // GET of the input-to-output mode
    void Button14Click();  // SET of the input-to-output mode

    // ---- controller information, location, alarm and I/O pages
    void ConnectControllerPages();
    void Button10Click();  // LOAD INFORMATION FROM CONTROLLER (also Button98, Button118)
    void Text101Click();   // NEW FIRMWARE AVAILABLE (also Text264)
    void Button9Click();   // SET of the controller number (also Button97)
    void Button113Click(); // latitude
    void Button114Click(); // longitude
    void Button115Click(); // height
    void Button116Click(); // long text
    void Button117Click(); // short text
    void Button119Click(); // temperature min
    void Button120Click(); // temperature max
    void Button121Click(); // humidity max
    void Button122Click(); // dewpoint max
    void Button123Click(); // system alarm
    void Text45Click();    // outputs 1 to 5
    void Text46Click();
    void Text47Click();
    void Text48Click();
    void Text49Click();
    void Button33Click(); // SET TIME
    void Button34Click(); // SET DATE
    void Button35Click(); // SHOW INFO
    void Button36Click(); // SHOW SETTING
    void Button37Click(); // SHOW OWD
    void Button38Click(); // LOAD FACTORY SETTINGS

    // ---- factory programming: the INTERN page and its sequence on Timer3
    void ConnectFactoryPage();
    void TabItem18Click();
    void ComboBox4Change(); // article chosen
    void CheckBox9Change(); // automatic serial numbers
    void Button101Click();  // "+1"
    void Button100Click();  // SET
    void Button99Click();   // GET
    void LoescheGetFelder();
    // Takes the serial that SET programs from the central serial-number file, before anything is sent; false when
    // SET must stop.
    bool ReserveSerialNumber();
    // Records a programmed serial as the chosen article's last one in the central serial-number file.
    void SeriennummerSpeichern(int serialNo);

    // The values SET took, which the sequence sends.
    QString FactoryArticleNo;
    QString FactorySerialNo;
    QString FactoryYear;
    QString FactoryHardwareVersion;
    quint8 FactoryUnverified = 0;     // 1 from a SET until its read-back data were found equal
    quint8 RepeatSerialRequested = 0; // the operator chose to repeat an unverified serial
    int LastSerialNumber = 0;         // the last serial stored for the chosen article
    QString ReservedArticleNo;        // the article and serial this station last took from the central file
    int ReservedSerialNumber = 0;
    int FactoryWaitTicks = 0; // Timer3 ticks since the last command of a waiting step
    quint8 FactoryTabVisited = 0;

    // ---- device list, statistics, print and exports
    // Connects the controls of the device pages, the panel and the value tiles to their handlers.
    void ConnectDeviceControls();
    void Button20Click();
    void Button110Click();
    void Button21Click();
    void Button109Click();
    void MenuItem4Click();
    void Button25Click();
    void Button22Click();
    void Button8Click();
    void Button2Click();
    void Button6Click();
    void Button111Click();
    void Button7Click();
    void Button112Click();
    void Edit15KeyUp();
    void Button53Click();
    void Edit16KeyUp();
    void Button55Click();
    void Button27Click();

    quint8 ProductListOwdNo = 0; // the device whose article the product list sets
    // The print and save dialogs, replaceable so that tests print to a PDF file and name the export themselves.
    // The print dialog answers whether to print; the save dialog gives the chosen path, empty when cancelled.
    std::function<bool(QPrinter &printer)> PrintDialog1;
    std::function<QString(const SaveFileRequest &request)> SaveDialog1;

    // ---- device selection, data-and-control panel, channel buttons
    void ListBox1Change();
    void ListBox6Click();
    void TabControl6Change();
    // Resets the panel and lays it out for the article; the device number is not used.
    void OwdDataAndControl(quint8 owdNo, quint16 articleNo);
    // A device row dropped on the device list, at a point of its viewport.
    void ListBox1DragDrop(const QPoint &dropPoint);
    // The ON, OFF and STOP buttons of channels 1 to 8 (Button57Click to Button83Click) are one rule.
    enum class ChannelKey { On, Off, Stop };
    void ChannelButtonClick(int channel, ChannelKey key);
    void TrackBar1Change(); // the controller's own analog output
    void Button15Click();
    void TrackBar2Change();
    void TrackBar3Change();
    void Button23Click();
    void Button24Click();

    quint16 SelectedOwdArticleNo = 0; // 0 for none
    // Panel state of the last article found in the product table.
    int OwdControlMode = 0;     // 1 switch outputs, 6 shutters, 2 to 5 slider commands
    QString OwdStateValueCode;  // how the channel indicators are derived
    int OwdStateValueIndex = 0; // 1 to 8 the value holding the channel states, 0 none, 9 code "9", -1 no digit

    // ---- firmware upload and firmware check
    void CreateFirmwareControls(); // wires the firmware group, the UPDATE button and the transfer's step timer
    void Button39Click();          // "SELECT FIRMWARE FILE ..."
    void Button49Click();          // "START FIRMWARE-UPDATE": the warning, then the checks
    void Button49ClickAusfuehren();
    void Button56Click(); // "CANCEL"
    // One step of the boot-loader transfer, run by IdThreadComponent1 every few milliseconds while it runs.
    void IdThreadComponent1Run();
    // What the link received while the transfer owns it; over UDP one datagram per call.
    void BootloaderReceive(const QByteArray &bytes);
    // A firmware upload runs, or its start is pending and will come.
    bool UploadUnderWay() const;
    void Button46Click(); // online firmware check
    void FirmwareCheckAnswered(QNetworkReply *reply);

    QString FirmwareFileName;
    QString FirmwareDir; // trailing "/"; kept in the program settings
    QString LastDownloadedFirmwareFile;
    // The image read at the start checks; the transfer sends exactly these bytes.
    QByteArray FirmwareImage;
    BootloaderTransfer Bootloader;
    // A precise timer on this thread in place of a worker thread; the transfer keeps its 15 ms step itself.
    QTimer *IdThreadComponent1;
    QString FirmwareCheckUrl; // a setting of link.ini, assigned at start; empty while link.ini is missing
    QPointer<QNetworkReply> FirmwareCheckReply; // the check under way, if any

    // ---- firmware download and program self-update (the FTP windows Form10 and Form15)
    void CreateFtpEntries(); // the download menu and the ways into both windows
    void Button88Click();    // "DOWNLOAD FIRMWARE FILE ...": PopupMenu1 below the button
    void MenuItem1Click();   // "ORMIX-SERVER (FIRMWARE STABLE)"
    void MenuItem3Click();   // "ORMIX-SERVER (FIRMWARE BETA)"
    void MenuItem2Click();   // "ORMIX WEBSITE"
    void Button92Click();    // "VELANTOR UPDATE"
    QAction *MenuItem1;
    QAction *MenuItem2;
    QAction *MenuItem3;
    // The program that installs a downloaded update (registration.ini, SETTING/Updater); empty for the updater
    // that the update server delivers.
    QString UpdaterProgram;

    // ---- command line of the DATA/DEBUG page
    void ConnectCommandLine();
    void ComboEdit15ChangeTracking();
    void ComboEdit15ClosePopup();
    void ComboEdit15KeyDown(int key); // Qt key code
    void Button3Click();              // "SEND"
    void Button40Click();             // "SAVE COMMANDMESSAGES TO FILE ..."
    void Button41Click();             // "CLEAR COMMANDMESSAGES"
    void Button42Click();             // "CLEAR ERRORMESSAGES"
    void Button108Click();            // "DEBUG INTERN"

    // ---- program settings and start-up files
    void ConnectProgramSettings();
    // Addresses of link.ini, read at start (empty while it is missing).
    QString SoftwareDownloadLink;
    QString ControllerImageLink;
    QString SupportVideosLink;
    QString FirmwareWebsiteLink;
    QString ParaDocUrl;
    QString ParaDocUrlEn;
    QString ParaVaskorDocUrl;
    QString ParaVaskorDocUrlEn;
    QString DokuDocUrl;
    QString DokuDocUrlEn;
    QString HelpDocUrl;
    QString HelpDocUrlEn;
    QString VideoLink; // of texte.ini: opened by the video symbol on HOME
    // Last-used folders, kept in the user settings as they were chosen (FirmwareDir above is one of them).
    QString ProjectDir;
    QString PdfDir;
    QString ChartDataDir;
    // Internal mode: the central serial-number file and the list of articles and hardware versions.
    QString SerialNumberFilePath;
    QString HardwareVersionListPath;
    // The colour theme; these start values hold while the delivered settings are missing.
    quint32 BackgroundEndColour = 0xFF60A643;
    quint32 BackgroundStartColour = 0xFF60A643;
    quint32 FirmwareBoxColour = 0xFFFFD700;
    // The desktop's work area that every window restored from the settings is placed on, and the system's message
    // box (the one message of the program that does not use its own dialog); tests replace both.
    std::function<QRect()> DesktopGeometry;
    std::function<void(const QString &caption, const QString &text)> SystemMessageBox;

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
    QAction *MenuItem4; // "DELETE PERMANENT MEMORY"
    WebClient *IdHTTP2;

    // ---- folders (trailing "/")
    QString ProgramDir;
    QString DataDir;
    QString InternDir;
    // Why the settings cannot be kept in InternDir, as found at start; empty when they can.
    QString InternDirProblem;

    // ---- main-window state
    int PreviousMainTab = 0;
    int ChartOpenDelay = 0;
    quint8 FwUploadState = 0;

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
    int OwdRestoreWait = 0;     // Timer2 ticks left in the restore's current wait
    int OwdRestoreRetries = 0;  // repeats of the current row's ROM id
    // Rows of the project list (indices) that the restore passes over: their ROM id or device number cannot be
    // sent. Found when the restore starts, named when it ends.
    QList<int> OwdRestoreSkippedRows;
    QString OwdRestoreFailure; // what the controller left unacknowledged; empty while all went well
    // The project row being restored, and the device fields as selecting it left them: choosing another device
    // meanwhile (a click, the 1-WIRE/OWD page shown again) must not change what is sent for this row.
    int OwdRestoreRow = 0;
    QStringList OwdRestoreFields;

    // ---- connection supervision and countdowns (a countdown above 0 runs its action in the tick it reaches 0)
    // Connected or disconnected view of the chosen link, repainted every second; notices a new connection.
    void ShowConnectionState();
    // One 100 ms step of the requests that follow a new connection.
    void ConnectSequenceStep();

    int ConnectStep = 0;
    quint8 ConnectionShown = 0;
    quint8 FinderProbeTick = 0;
    int FirmwareCheckDelay = 2;
    int SysDataRequestDelay = 0;
    int OwdDataRequestDelay = 0;
    int FwUploadStartDelay = 0;
    quint8 CommandCaretToEnd = 0;
    int LoadAllState = 0;
    int SettingsWriteState = 0;
    quint8 CustomerDataLoaded = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Steps of the start-up and of the end of the program.
    void EnterInternalMode(const QString &markerFile);
    void ReadContactTexts(const QString &path);
    void ReadLinks(const QString &path);
    void ReadInstaller(const QString &path);
    void ReadSettings(const IniFile &ini, SettingsCopy copy);
    void PlaceWindow(const IniFile &ini);
    void LoadStartPictures();
    void LoadCommandList(const QString &path);
    void ApplyColourTheme();
    void RemoveLeftOverUpdater();
    QString WriteUserSettings();
    // INFORMATION 4: the user copy could not be written, for the reason given.
    void TellSettingsNotSaved(const QString &reason) const;
    void ShowSettingsFolderProblem();
    // Holds the answer to the session's save while the upload runs, where the session manager lets the program
    // interact; the event loop runs meanwhile.
    void HoldAnswerForUpload(QSessionManager &manager);

    void BuildTopPanel();
    void BuildTabs();
    void ApplyViewMode(int mode);
    void ShowDocumentPage(DocumentationViewer *viewer, quint8 &loaded, quint8 &placed);
    void CreateLink();
    void SendTcp(const QString &cmd, quint8 mode);
    void SendUdp(const QString &cmd, quint8 mode);
    void ShowNotConnected();
    void EmptyControllerViews();
    QByteArray NextModbusRequest();
    void DeliverLine(const QString &line);
    void CountDroppedText(qsizetype characters);

    std::array<LineSplitter, 4> Splitters;
    bool TcpHeldBack = false; // the TCP text of this tick waited one tick for the peer to finish
    bool UdpHeldBack = false;
    MemoBatch PageMemoLines;
    MemoBatch ConsoleMemoLines;
    qint64 DroppedNotReported = 0;
    qint64 LastDropMs = 0;

    ReentryGuard Timer1Guard;
    ReentryGuard Timer2Guard;
    ReentryGuard Timer3Guard;
    bool Shown = false;
};
