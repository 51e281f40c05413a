/*
 * Runs one FTP session per showing: FormShow resets the controls, LeseFtp connects, logs in and
 * lists the top folder, and the user's choices then lead to another listing or to a fetch. Server
 * work is handed to Run or Download, whose callbacks update the widgets later, so the calling
 * methods return before the result is there. FirmwareFtpFolder is the top folder of the session,
 * FirmwareFtpListDir the one whose files are on screen and from which they are fetched. A fetch
 * ends with the window closed, whether it succeeded or failed.
 */
#include "services/firmware_download_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/control_state.h"
#include "link/message_dialog.h"
#include "services/firmware_file_rules.h"
#include "services/ftp_listing.h"
#include "services/terms_window.h"
#include "workbench/control_events.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/save_file_dialog.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

namespace {

// A reply within 2 s; a transfer that stalls for 3 s fails.
constexpr TransferLimits FirmwareLimits{10000, 2, 3};

// Carries both results out of the request in one value. Listed keeps CURLE_OK when the folder
// could not be entered, so Entered has to be looked at first.
struct FolderListing
{
    CURLcode Entered = CURLE_OK; // changing into the folder
    CURLcode Listed = CURLE_OK;
    QStringList Lines;
};

// "/daten/firmware_beta" and "a.bin" give "/daten/firmware_beta/a.bin"; a folder that already ends
// in a slash gets no second one.
QString ServerPath(const QString &dir, const QString &name)
{
    return dir.endsWith(u'/') ? dir + name : dir + u'/' + name;
}

// A download that could not be written here: the file and the system's reason.
QString NotSavedNote(const QString &path, const QString &reason)
{
    return "THE FILE COULD NOT BE SAVED:\n\r\"" + QDir::toNativeSeparators(path) + "\"\n\r" + reason;
}

// Enter (and the keypad's) on the list runs the handler in place of the list's own reaction.
void OnEnter(QListWidget *list, std::function<void()> handler)
{
    OnEvent(list, QEvent::KeyPress, [handler](QEvent *event) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Other keys go on to the list, which needs them to move the current row.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        handler();
        return true;
    });
}

} // namespace

// Builds the controls and their layout once; the contents and enabled states of a session are set
// by FormShow. ProgressBar1 belongs to the base window and is moved into the group.
TForm10::TForm10()
    : FtpWindow("Form10", "FIRMWAREDOWNLOAD", QSize(730, 425))
{
    GroupBox1 = Named(new QGroupBox("ORMIX FTP-SERVER", this), "GroupBox1");
    ListBox9 = Named(new QListWidget(GroupBox1), "ListBox9");
    Text1 = Named(new QLabel("FILES", GroupBox1), "Text1");
    Text1->setTextFormat(Qt::PlainText);
    ListBox10 = Named(new QListWidget(GroupBox1), "ListBox10");
    ListBox10->setSortingEnabled(true);
    Button1 = Named(new QPushButton("MAIN DIRECTORY", GroupBox1), "Button1");
    Button2 = Named(new QPushButton("DOWNLOAD SELECTED FILE...", GroupBox1), "Button2");
    Button3 = Named(new QPushButton("SHOW SELECTED FILE", GroupBox1), "Button3");
    Button3->setEnabled(false);
    ProgressBar1->setParent(GroupBox1);
    Button17 = Named(new QPushButton("CLOSE", this), "Button17");

    auto *grid = new QGridLayout(GroupBox1);
    grid->addWidget(new QLabel("DIRECTORIES", GroupBox1), 0, 0);
    grid->addWidget(ListBox9, 1, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(ListBox10, 1, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->addWidget(ProgressBar1, 3, 0, 1, 2);
    auto *window = new QVBoxLayout(this);
    window->addWidget(GroupBox1, 1);
    window->addWidget(Button17, 0, Qt::AlignRight);

    OnClicked(Button17, this, &TForm10::Button17Click);
    OnClicked(Button1, this, &TForm10::Button1Click);
    OnClicked(Button2, this, &TForm10::Button2Click);
    OnClicked(Button3, this, &TForm10::Button3Click);
    connect(ListBox9, &QListWidget::itemDoubleClicked, this, [this] { ListBox9DblClick(); });
    OnEnter(ListBox9, [this] { ListBox9DblClick(); });
    // Clicks and arrow keys alike move the current row.
    connect(ListBox10, &QListWidget::currentRowChanged, this, [this] { ListBox10Click(); });
    connect(ListBox10, &QListWidget::itemDoubleClicked, this, [this] { ListBox10DblClick(); });
    OnEnter(ListBox10, [this] { ListBox10DblClick(); });
}

void TForm10::showEvent(QShowEvent *event)
{
    FtpWindow::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Starting over then would log in again and lose the folder on screen.
    if (!event->spontaneous())
        FormShow();
}

// The window object is used again, so what the last session left is undone first: locked lists,
// old names, progress. LeseFtp comes last because it starts the requests that fill the cleared
// controls.
void TForm10::FormShow()
{
    CentreOverMainWindow(this);
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    // A download cancelled by closing the window left it hidden.
    Button2->setVisible(true);
    ListBox9->setEnabled(true);
    ListBox10->setEnabled(true);
    ProgressBar1->setValue(0);
    SetOpacity(ProgressBar1, 0);
    ListBox9->clear();
    ListBox10->clear();
    FtpGetPending = 0;
    LeseFtp();
}

// The tag has to be set before the window is shown. A value other than 1 or 2 keeps the folder of
// the previous showing.
void TForm10::LeseFtp()
{
    if (Tag(this) == 1)
        FirmwareFtpFolder = "daten/firmware_stable";
    else if (Tag(this) == 2)
        FirmwareFtpFolder = "daten/firmware_beta";
    // Ends the session when the login or the first listing fails: without the top folder there is
    // nothing to choose from. A sub-folder that fails later leaves the window open.
    const auto failed = [this](const QString &note) {
        Form7->MyShow("INFORMATION 1", note, TForm7::AnswerOk);
        close();
    };
    if (!Connect(ServiceAccounts::Load(Form1->InternDir).FirmwareFtp, FirmwareLimits, "INFORMATION 1")) {
        // Still inside the showing: closed right here, the window system would go on to put it on screen
        // unpainted, and the window could not be shown again.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // The first listing is started from the login's callback, since the folder can be entered only
    // in a session that is logged in.
    Run<CURLcode>([](FtpClient &client) { return client.Login(); },
                  [this, failed](const CURLcode &code) {
                      if (code != CURLE_OK) {
                          failed(LoginFailedNote(code));
                          return;
                      }
                      List("/" + FirmwareFtpFolder, [failed](bool entered) {
                          if (!entered)
                              failed(CheckConnectionNote);
                      });
                  });
}

// The rows cannot be chosen while a folder is listed. The file list is disabled first: the focus leaving the folder
// list would otherwise pass through it and choose its first file on the way. The keyboard goes on in the folder list.
void TForm10::List(const QString &dir, std::function<void(bool entered)> after)
{
    // Read before the lists are disabled, because disabling takes the focus away. Button1 counts
    // too: Button1Click disables it right after this call, which would leave the keyboard without
    // a place.
    const bool keyboardInFolders = focusWidget() == ListBox9 || focusWidget() == Button1;
    ListBox10->setEnabled(false);
    ListBox9->setEnabled(false);
    // The first function works on a copy of dir and its own result and leaves the widgets alone;
    // they are touched in the second one, once the result is there.
    Run<FolderListing>(
        [dir](FtpClient &client) {
            FolderListing listing;
            listing.Entered = client.ChangeDir(dir);
            if (listing.Entered == CURLE_OK)
                listing.Listed = client.List(dir, listing.Lines);
            return listing;
        },
        [this, dir, after, keyboardInFolders](const FolderListing &listing) {
            ListBox9->setEnabled(true);
            ListBox10->setEnabled(true);
            if (keyboardInFolders)
                ListBox9->setFocus();
            // Called ahead of the early return, so that the caller hears of a failure too.
            if (after)
                after(listing.Entered == CURLE_OK);
            if (listing.Entered != CURLE_OK)
                return;
            // Changed only after the folder was entered: a refused folder leaves the names on
            // screen and the path they are fetched from in agreement.
            FirmwareFtpListDir = dir;
            // Drops the seven characters of "/daten/", so "/daten/firmware_beta" is shown as
            // "FILES (firmware_beta)".
            Text1->setText("FILES (" + dir.mid(7) + ")");
            if (listing.Listed != CURLE_OK) {
                Form7->MyShow("INFORMATION", NoListingNote, TForm7::AnswerOk);
                // The folder is already the current one, so the names of the previous folder must
                // go; a fetch would look for them in the wrong place.
                ShowListing({});
                return;
            }
            ShowListing(listing.Lines);
        });
}

void TForm10::ShowListing(const QStringList &lines)
{
    ListBox9->clear();
    ListBox10->clear();
    // Taken from the last line to the first, so the folders stand in the reverse of the server's
    // order; the file list sorts itself. Lines that are neither folder nor file are dropped.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const FirmwareListEntry entry = ClassifyFirmwareLine(lines[i], FirmwareFtpExtensions);
        if (entry.EntryKind == FirmwareListEntry::Kind::Directory)
            ListBox9->addItem(entry.Name);
        else if (entry.EntryKind == FirmwareListEntry::Kind::File)
            ListBox10->addItem(entry.Name);
    }
}

// Empty without a current row, which the callers take as nothing to do. One blank is removed: "
// a.bin" gives "a.bin", while a name with two leading blanks keeps one.
QString TForm10::SelectedName(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    QString name = item ? item->text() : QString();
    if (name.startsWith(u' '))
        name.remove(0, 1);
    return name;
}

void TForm10::ListBox9DblClick()
{
    const QString name = SelectedName(ListBox9);
    if (name.isEmpty())
        return;
    // Names are taken from the top folder, so only its own sub-folders can be entered; deeper ones fail silently.
    List("/" + FirmwareFtpFolder + "/" + name, [this](bool entered) {
        // The way back is offered once a sub-folder was really entered; a refusal leaves the
        // button as it was.
        if (entered)
            Button1->setEnabled(true);
    });
}

// List returns before the folder has arrived, so the buttons are disabled while the request is
// still under way. A file has to be chosen again before it can be downloaded or shown.
void TForm10::Button1Click()
{
    List("/" + FirmwareFtpFolder);
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Button3->setEnabled(false);
}

// Without a chosen file (a folder newly listed) there is nothing to download or show.
void TForm10::ListBox10Click()
{
    const QListWidgetItem *item = ListBox10->currentItem();
    Button2->setEnabled(item != nullptr);
    // Looks for ".txt" anywhere in the name and case-sensitively: "ReadMe.txt" can be shown,
    // "ReadMe.TXT" cannot.
    Button3->setEnabled(item && item->text().contains(".txt"));
}

// Needs no check for a chosen file, since Button2Click ignores an empty name.
void TForm10::ListBox10DblClick()
{
    Button2->setEnabled(true);
    Button2Click();
}

void TForm10::Button2Click()
{
    const QString name = SelectedName(ListBox10);
    if (!name.isEmpty())
        SaveDialog(name);
}

void TForm10::SaveDialog(const QString &name)
{
    // Forgotten before the dialog opens, so a download that is cancelled or fails leaves no file
    // for the upload to propose.
    Form1->LastDownloadedFirmwareFile.clear();
    SaveFileRequest request;
    request.Title = "Dateiname eingeben:";
    request.Filter = "ORMIX-FILES (*.bin1 *.bin *.txt *.zip);;Firmware (*.bin1);;Firmware (*.bin);;"
                     "Package (*.zip);;Text files (*.txt)";
    // The same folder rule as in the upload's file dialog, so both open in the same place.
    request.Folder = FirmwareChoiceFolder(Form1->FirmwareDir, Form1->DataDir);
    request.FileName = name;
    const QString path = Form1->SaveDialog1(request);
    if (path.isEmpty())
        return;
    SetOpacity(ProgressBar1, 1.0);
    const QFileInfo chosen(path);
    // The upload is offered the file only once it has arrived whole.
    Fetch(name, chosen.absoluteFilePath(), [this, chosen] {
        // The folder is kept with its closing slash and the file as a bare name, as the upload's
        // dialog takes them. A ".zip" is remembered as well, but ProposedFirmwareFile does not
        // propose it.
        Form1->FirmwareDir = chosen.absolutePath() + u'/';
        Form1->LastDownloadedFirmwareFile = chosen.fileName();
        close();
    });
}

void TForm10::Button3Click()
{
    const QString name = SelectedName(ListBox10);
    if (name.isEmpty())
        return;
    // The read-me goes to a fixed file in the program's own folder. FirmwareDir and
    // LastDownloadedFirmwareFile stay untouched, so looking at a text does not change what the
    // upload proposes.
    const QString readMe = Form1->InternDir + "ReadMe.tmp";
    Fetch(name, readMe, [this, readMe] {
        close();
        // Set before the window is shown, so that the name is there when it appears.
        Form5->ReadMeFileName = readMe;
        Form5->show();
    });
}

// Shared by download and read-me. The lists and the other buttons are not released at the end, so
// both outcomes must close the window: done does it after a success, the last line after a
// failure. The next FormShow enables the lists again.
void TForm10::Fetch(const QString &name, const QString &localPath, std::function<void()> done)
{
    LockForTransfer();
    FtpGetPending = 1;
    ProgressBar1->setValue(0);
    Download(ServerPath(FirmwareFtpListDir, name), localPath, [this, localPath, done](const FtpDownload &download) {
        FtpGetPending = 0;
        Button2->setVisible(true);
        if (download.Done()) {
            done();
            return;
        }
        // A folder that refuses the file or a full disk is no matter of the connection.
        Form7->MyShow("INFORMATION 2",
                      download.Result == FtpDownload::Outcome::TargetNotWritable
                          ? NotSavedNote(localPath, download.LocalReason)
                          : CheckConnectionNote,
                      TForm7::AnswerOk);
        close();
    });
}

void TForm10::LockForTransfer()
{
    Button2->setVisible(false);
    // The list's type is spelled out because the pointers are of different widget classes, from
    // which no common type could be deduced.
    for (QWidget *control : std::initializer_list<QWidget *>{ListBox9, ListBox10, Button1, Button3})
        control->setEnabled(false);
}

void TForm10::Button17Click()
{
    close();
}
