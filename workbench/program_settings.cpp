#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <vector>

#include "link/control_state.h"
#include "link/ini_file.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/serial_port.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "projects/project_general_page.h"
#include "recording/debug_console_window.h"
#include "workbench/analog_io_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/home_page.h"
#include "workbench/main_window.h"
#include "workbench/settings_read_rules.h"
#include "workbench/waiting_windows.h"
#include "workbench/windows.h"

namespace {

// The size a control has in the window's layout while the pages that hold it are shown. Tab widgets lay out only
// their shown page, so the pages are shown for a moment, without telling the tab widgets' handlers.
QSize LaidOutSize(QWidget *control, std::initializer_list<std::pair<QTabWidget *, QWidget *>> pages)
{
    std::vector<std::pair<QTabWidget *, int>> shown;
    for (const auto &[tabs, page] : pages) {
        const QSignalBlocker quiet(tabs);
        shown.emplace_back(tabs, tabs->currentIndex());
        tabs->setCurrentWidget(page);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    const QSize size = control->size();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const QSignalBlocker quiet(it->first);
        it->first->setCurrentIndex(it->second);
    }
    return size;
}

} // namespace

// Prepares the whole program once, when the main window is first shown. A missing file skips its step.
void TForm1::FormShow()
{
    const QSize tileArea = LaidOutSize(TabItem23->GroupBox39, {{TabControl1, TabItem2}, {TabControl2, TabItem23}});
    TileAreaBaseHeight = tileArea.height();
    TileAreaBaseWidth = tileArea.width();
    for (QLineEdit *edit :
         {GENERAL->Edit2, GENERAL->Edit3, GENERAL->Edit4, GENERAL->Edit5, GENERAL->Edit6, GENERAL->Edit7})
        edit->clear();

    const auto present = [](const QString &path) { return QFileInfo::exists(path); };
    const QString files = ProgramDir + "Dateien/";
    if (present(files + "ErstkonfigurationIntern.ini"))
        EnterInternalMode(files + "ErstkonfigurationIntern.ini");
    if (present(files + "texte.ini"))
        ReadContactTexts(files + "texte.ini");
    if (present(files + "link.ini"))
        ReadLinks(files + "link.ini");
    if (present(InternDir + "Installateur.inst"))
        ReadInstaller(InternDir + "Installateur.inst");
    if (present(files + "registration.ini"))
        ReadSettings(IniFile(files + "registration.ini"), SettingsCopy::Default);
    if (present(InternDir + "registration.ini"))
        ReadSettings(IniFile(InternDir + "registration.ini"), SettingsCopy::User);
    LoadStartPictures();
    if (present(files + "commandlist.txt"))
        LoadCommandList(files + "commandlist.txt");

    SetTag(TabItem11->Button12, 1);
    Button12Click();
    OwdDataAndControl(0, 0);
    ApplyColourTheme();
    TabItem1->Text14->setText("VELANTOR VERSION: " + GetVersion());
    SetOpacity(TabItem8->Rectangle43, 0);
    SetOpacity(Form19->Rectangle43, 0);
    for (QComboBox *combo : {ComboBox2, ComboBox3})
        SetComboItemsFont(combo, "Arial", 0xFF000000, 12);
    RemoveLeftOverUpdater();
    // Told from the event loop, once the window is up behind the note: a close of the program that comes meanwhile
    // (a signal) can then end the note's wait.
    if (!InternDirProblem.isEmpty())
        QTimer::singleShot(0, this, [this] { ShowSettingsFolderProblem(); });
}

// Said once at start, so that the person knows before changing anything; the end of the program says it again only
// when the save there fails.
void TForm1::ShowSettingsFolderProblem()
{
    Form7->MyShow(QStringLiteral("INFORMATION"),
                  QStringLiteral("THE SETTINGS CANNOT BE SAVED IN THE FOLDER:\n%1\n%2")
                      .arg(QDir::toNativeSeparators(InternDir), InternDirProblem),
                  TForm7::AnswerOk);
}

// Keeps the program settings in the user copy when the main window is destroyed at program end.
void TForm1::FormSaveState()
{
    if (const QString reason = WriteUserSettings(); !reason.isEmpty())
        TellSettingsNotSaved(reason);
    Serial->SerialClose();
}

void TForm1::TellSettingsNotSaved(const QString &reason) const
{
    const QString caption = QStringLiteral("INFORMATION 4");
    const QString text = "No write permissions in the path:\n\r\"" + InternDir + "\"\n\r" + reason;
    TellExitFailure(caption, text, [&] { SystemMessageBox(caption, text); });
}

void TForm1::TellExitFailure(const QString &caption, const QString &text, const std::function<void()> &note) const
{
    // A note that such an end closes unread tells its text there by itself.
    if (UnattendedExit)
        TellUnread(caption, text);
    else
        note();
}
