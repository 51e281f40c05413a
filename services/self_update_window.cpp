/*
 * Fills a window with the server's update files that differ from the local ones, fetches the
 * chosen files and starts the updater on them. Showing the window leads through FormShow and
 * LeseFtp to Compare, which builds the ticked rows of ListBox2. Button2Click then starts
 * DownloadFrom, which goes on from each transfer's callback until DownloadsEnded decides what the
 * user may do next. These steps share the rows, Offered, Arrived and the folder UpdateTemp.
 * Button1 also serves as a state: only a download without failures enables it, a changed tick
 * disables it, and Button1Click checks the files again before it hands over.
 */
#include "services/self_update_window.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "link/message_dialog.h"
#include "link/text_styling.h"
#include "services/update_comparison.h"
#include "workbench/control_events.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

namespace {

// A reply within 2 s; a transfer that stalls for 2 s fails.
constexpr TransferLimits UpdateLimits{10000, 2, 2};
constexpr int WindowHeight = 420;
constexpr quint32 Brown = 0xFFA52A2A;
// No slash at the end: DownloadFrom puts one between the folder and the file name.
const QString UpdateFolder = QStringLiteral("/update");

const QString NoSecureConnectionNote = QStringLiteral("THE UPDATE SERVER OFFERS NO SECURE CONNECTION.\n\r"
                                                      "THE UPDATE FILES CANNOT BE INSTALLED.");

// Carries the outcome of the server calls to the function that fills the window. Listed stays
// CURLE_OK when the login fails, so LoggedIn has to be tested first.
struct ServerListing
{
    CURLcode LoggedIn = CURLE_OK;
    CURLcode Listed = CURLE_OK;
    QStringList Lines;
};

// The file's time is the server's, so that the next comparison finds it equal.
void SetFileDate(const QString &path, const QDateTime &time)
{
    // ReadWrite opens the file without truncating it, where WriteOnly alone would empty the
    // download just made. With an invalid time, or when the file cannot be opened, it keeps the
    // time it has.
    QFile file(path);
    if (time.isValid() && file.open(QIODevice::ReadWrite))
        file.setFileTime(time, QFileDevice::FileModificationTime);
}

QString Quoted(const QString &path)
{
    return '"' + QDir::toNativeSeparators(path) + '"';
}

QString DownloadFailedText(const QStringList &names)
{
    return "Fehler beim Download: " + names.join(", ");
}

} // namespace

TForm15::TForm15()
    : FtpWindow("Form15", "VELANTOR UPDATE", QSize(NarrowWidth, WindowHeight))
{
    // The left part is always seen; the right part only in the wide window.
    auto *left = new QWidget(this);
    // Both halves have fixed places: the right one starts at x = 377 and is 784 - 377 = 407 wide,
    // so the narrow window cuts it off and widening the window is enough to reveal it.
    left->setGeometry(0, 0, NarrowWidth, WindowHeight);
    auto *right = new QWidget(this);
    right->setGeometry(NarrowWidth, 0, WideWidth - NarrowWidth, WindowHeight);

    GroupBox1 = Named(new QGroupBox("VELANTOR UPDATE", left), "GroupBox1");
    // The bar is inherited, not made here; it only moves into this window's group box.
    ProgressBar1->setParent(GroupBox1);
    Text1 = Named(new QLabel("UPDATE FILES:", GroupBox1), "Text1");
    ListBox2 = Named(new QListWidget(GroupBox1), "ListBox2");
    ListBox2->setSortingEnabled(true);
    Text2 = Named(new QLabel("...", GroupBox1), "Text2");
    // The status shows file names from the server; as plain text, a name that looks like markup
    // appears as it is.
    Text2->setTextFormat(Qt::PlainText);
    SetTextColor(Text2, Brown);
    Button2 = Named(new QPushButton("DOWNLOAD UPDATE FILES", GroupBox1), "Button2");
    auto *group = new QVBoxLayout(GroupBox1);
    group->addWidget(ProgressBar1);
    group->addWidget(Text1);
    group->addWidget(ListBox2, 1);
    group->addWidget(Text2);
    group->addWidget(Button2);
    Button1 = Named(new QPushButton("INSTALL UPDATE FILES", left), "Button1");
    Button17 = Named(new QPushButton("CLOSE", left), "Button17");
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(GroupBox1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button17);
    leftLayout->addLayout(buttons);

    ListBox10 = Named(new QListWidget(right), "ListBox10");
    ListBox1 = Named(new QListWidget(right), "ListBox1");
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(new QLabel("Server-Files:", right));
    rightLayout->addWidget(ListBox10, 1);
    rightLayout->addWidget(new QLabel("Local-Files:", right));
    rightLayout->addWidget(ListBox1, 1);

    OnClicked(Button2, this, &TForm15::Button2Click);
    OnClicked(Button1, this, &TForm15::Button1Click);
    OnClicked(Button17, this, &TForm15::Button17Click);
    connect(ListBox2, &QListWidget::itemChanged, this, &TForm15::ListBox2Change);
    OnEvent(Text1, QEvent::MouseButtonDblClick, [this](QEvent *) {
        Text1DblClick();
        return true;
    });
}

void TForm15::showEvent(QShowEvent *event)
{
    FtpWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They must not clear the lists and ask the server again.
    if (!event->spontaneous())
        FormShow();
}

void TForm15::closeEvent(QCloseEvent *event)
{
    // A download still running is cancelled with the session, so its end is never reported.
    UpdateDownloadBusy = 0;
    FtpWindow::closeEvent(event);
}

void TForm15::FormShow()
{
    // Undoes the widening by Text1DblClick from an earlier showing.
    setFixedSize(NarrowWidth, WindowHeight);
    CentreOverMainWindow(this);
    // Plain concatenation, so InternDir has to end with a slash.
    UpdateTemp = Form1->InternDir + "UpdateTemp/";
    // A folder that already exists counts as success. A failure is only reported: the offer is
    // still fetched and shown.
    if (!QDir().mkpath(UpdateTemp))
        Form7->MyShow("INFORMATION 6", "No write permissions in the path:\n\r" + Quoted(Form1->InternDir),
                      TForm7::AnswerOk);
    Text2->clear();
    ProgressBar1->setValue(0);
    // Both buttons stay off until Compare finds something to offer, so a failed connection or
    // login leaves nothing to press but CLOSE.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    // Closing the window during a download skips DownloadsEnded, which would have enabled the list
    // again.
    ListBox2->setEnabled(true);
    ListBox1->clear();
    ListBox2->clear();
    ListBox10->clear();
    Offered.clear();
    Arrived.clear();
    UpdateDownloadBusy = 0;
    LeseFtp();
}

void TForm15::LeseFtp()
{
    // The accounts are read from their file at each showing, so a changed entry takes effect the
    // next time the window opens.
    if (!Connect(ServiceAccounts::Load(Form1->InternDir).UpdateFtp, UpdateLimits, "INFORMATION 1"))
        return;
    // The first function only talks to the server and returns what it learned; the second one
    // alone touches the window.
    Run<ServerListing>(
        [](FtpClient &client) {
            ServerListing listing;
            listing.LoggedIn = client.Login();
            // Listed takes the result of the folder change first; the listing is requested only if
            // that succeeded and then overwrites it, so it holds the first error of the two.
            if (listing.LoggedIn == CURLE_OK && (listing.Listed = client.ChangeDir(UpdateFolder)) == CURLE_OK)
                listing.Listed = client.List(UpdateFolder, listing.Lines);
            return listing;
        },
        [this](const ServerListing &listing) {
            if (listing.LoggedIn != CURLE_OK) {
                Form7->MyShow("INFORMATION 1", LoginFailedNote(listing.LoggedIn), TForm7::AnswerOk);
                return;
            }
            Text2->setText("CHECK FOR UPDATE FILES");
            QList<FtpFileEntry> server;
            // A failed listing does not end the comparison: it goes on with an empty server list,
            // so the local files are still shown.
            if (listing.Listed != CURLE_OK) {
                Form7->MyShow("INFORMATION", NoListingNote, TForm7::AnswerOk);
            } else {
                // Walks from the last line to the first, so ListBox10 shows the files in the
                // reverse of the server's order; lines that do not parse as a file are dropped.
                for (qsizetype i = listing.Lines.size() - 1; i >= 0; --i) {
                    if (const std::optional<FtpFileEntry> file = ParseFileEntry(listing.Lines[i]))
                        server.append(*file);
                }
            }
            for (const FtpFileEntry &file : std::as_const(server))
                ListBox10->addItem(UpdateListLine(file));
            Compare(server);
        });
}

void TForm15::Compare(const QList<FtpFileEntry> &server)
{
    bool unreadable = false;
    const QList<FtpFileEntry> local = LocalUpdateFiles(Form1->ProgramDir, &unreadable);
    for (const FtpFileEntry &file : local)
        ListBox1->addItem(UpdateListLine(file));
    if (unreadable)
        Form7->MyShow("INFORMATION 1.1", "Fehler beim Einlesen der Lokaldateien", TForm7::AnswerOk);

    ProgressBar1->setValue(0);
    ListBox2->clear();
    Offered.clear();
    ListBox2->setUpdatesEnabled(false);
    // The updater named in the settings replaces the one from the server (see Button1Click).
    for (const FtpFileEntry &file : UpdateOffer(server, local, !Form1->UpdaterProgram.isEmpty())) {
        auto *row = new QListWidgetItem(UpdateOfferLine(file), ListBox2);
        // The name is kept apart from the row's text, which a name holding " | " would make ambiguous.
        row->setData(Qt::UserRole, file.Name);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Checked);
        // Uses the same key as the row's user data, through which DownloadFrom finds the entry
        // again.
        Offered.insert(file.Name, file);
    }
    ListBox2->setUpdatesEnabled(true);
    if (ListBox2->count() > 0) {
        Text2->clear();
        Button2->setEnabled(true);
    } else {
        Text2->setText("NO UPDATE FILES FOUND");
    }
}

void TForm15::Button2Click()
{
    if (UpdateDownloadBusy)
        return;
    UpdateDownloadBusy = 1;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    // DownloadFrom walks the list by row number across several callbacks, so rows and ticks must
    // not change meanwhile.
    ListBox2->setEnabled(false);
    // Only what this download brings may reach the updater.
    EmptyUpdateTemp();
    DownloadFrom(0, {});
}

// Starts the transfer of the next wanted row and returns; its callback calls this again with row +
// 1, so one file is fetched at a time. The tally travels along by value. With rows A (ticked), B
// (unticked) and the updater, A makes Files 1, B is skipped, the updater is fetched without being
// counted, and DownloadsEnded receives Files = 1.
void TForm15::DownloadFrom(int row, Downloads done)
{
    for (; row < ListBox2->count(); ++row) {
        QListWidgetItem *item = ListBox2->item(row);
        const QString name = item->data(Qt::UserRole).toString();
        Text2->setText("Download update files... (" + name + ")");
        // The updater is always fetched.
        if (item->checkState() != Qt::Checked && name != UpdaterFileName)
            continue;
        ListBox2->setCurrentRow(row);
        const FtpFileEntry file = Offered.value(name);
        const QString target = UpdateTemp + name;
        Download(UpdateFolder + u'/' + name, target,
                 [this, row, file, target, done](const FtpDownload &download) mutable {
                     const TransferFailure failure = ClassifyFailure(download.Code);
                     if (download.Done()) {
                         SetFileDate(target, file.Modified);
                         Arrived.insert(file.Name);
                         // The updater is started as a program later and needs the execute right;
                         // the rights it already has are kept. It is left out of the count because
                         // it alone is no update to install.
                         if (file.Name == UpdaterFileName)
                             QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
                         else
                             ++done.Files;
                         DownloadFrom(row + 1, done);
                         return;
                     }
                     if (download.Result == FtpDownload::Outcome::TargetNotWritable) {
                         Form7->MyShow("INFORMATION 3",
                                       "NO WRITE PERMISSIONS AVAILABLE\n\rPLEASE START VELANTOR.EXE WITH ADMIN RIGHTS",
                                       TForm7::AnswerOk);
                     } else if (failure == TransferFailure::NoTls || failure == TransferFailure::Certificate) {
                         // Ends the whole run, not just this file: the remaining rows are not
                         // tried, and DownloadsEnded discards what arrived before.
                         done.Insecure = true;
                         Form7->MyShow("INFORMATION 2", NoSecureConnectionNote, TForm7::AnswerOk);
                         DownloadsEnded(done);
                         return;
                     } else {
                         Form7->MyShow("INFORMATION 2", CheckConnectionNote, TForm7::AnswerOk);
                     }
                     // Reached after an unwritable target as well as after a broken transfer. The
                     // other rows are still tried, so the final status names all files that
                     // failed.
                     done.Failed << file.Name;
                     DownloadFrom(row + 1, done);
                 });
        return;
    }
    DownloadsEnded(done);
}

void TForm15::DownloadsEnded(const Downloads &done)
{
    ProgressBar1->setValue(0);
    ListBox2->setEnabled(true);
    UpdateDownloadBusy = 0;
    // The order of the cases matters. If two files arrived and the third met a bad certificate,
    // Files is 2, yet the folder is emptied and INSTALL stays off. The last case is a run that
    // fetched nothing or only the updater.
    if (done.Insecure) {
        EmptyUpdateTemp();
        Text2->setText("THE UPDATE SERVER OFFERS NO SECURE CONNECTION");
        Button2->setEnabled(true);
    } else if (!done.Failed.isEmpty()) {
        // The updater would mix the files that arrived with the old ones of those that did not.
        Text2->setText(DownloadFailedText(done.Failed));
        Button2->setEnabled(true);
    } else if (done.Files > 0) {
        Text2->setText("FILES CAN NOW BE INSTALLED");
        Button1->setEnabled(true);
    } else {
        Button2->setEnabled(true);
    }
}

void TForm15::Button1Click()
{
    // The updater installs whatever lies in UpdateTemp: an older copy of a file ticked after the download, or one
    // put there since, would be mixed with the new files.
    QStringList needed;
    for (int row = 0; row < ListBox2->count(); ++row) {
        const QListWidgetItem *item = ListBox2->item(row);
        if (item->checkState() == Qt::Checked)
            needed << item->data(Qt::UserRole).toString();
    }
    // Without an updater in the settings the downloaded one will be started, so it must be there
    // even if its row is not ticked.
    if (Form1->UpdaterProgram.isEmpty() && !needed.contains(UpdaterFileName))
        needed << UpdaterFileName;
    QStringList missing;
    for (const QString &name : std::as_const(needed)) {
        // Both tests are needed: Arrived tells that the file came whole with the last download,
        // the second that it is still in the folder.
        if (!Arrived.contains(name) || !QFileInfo(UpdateTemp + name).isFile())
            missing << name;
    }
    if (!missing.isEmpty()) {
        Text2->setText(DownloadFailedText(missing));
        Button1->setEnabled(false);
        Button2->setEnabled(true);
        return;
    }

    for (int row = 0; row < ListBox2->count(); ++row) {
        const QListWidgetItem *item = ListBox2->item(row);
        const QString name = item->data(Qt::UserRole).toString();
        if (item->checkState() != Qt::Checked && name != UpdaterFileName)
            QFile::remove(UpdateTemp + name);
    }
    const QString updater = Form1->UpdaterProgram.isEmpty() ? UpdateTemp + UpdaterFileName : Form1->UpdaterProgram;
    if (!QFileInfo(updater).isFile()) {
        Form7->MyShow("INFORMATION 5", "THE UPDATER WAS NOT FOUND:\n\r" + Quoted(updater), TForm7::AnswerOk);
        return;
    }
    // The updater reads the program folder with each blank as "|".
    QProcess process;
    process.setProgram(updater);
    // The replacement works on a copy, so ProgramDir itself keeps its blanks: "/opt/my tools/" is
    // passed as "/opt/my|tools/".
    process.setArguments({QString(Form1->ProgramDir).replace(u' ', u'|')});
    // Detached, because the updater has to outlive this program. If the start fails, both windows
    // stay open and the downloaded files remain for another try.
    if (!process.startDetached()) {
        Form7->MyShow("INFORMATION 5", "THE UPDATER COULD NOT BE STARTED:\n\r" + Quoted(updater), TForm7::AnswerOk);
        return;
    }
    // The updater replaces the program's files once it has ended.
    close();
    Form1->close();
}

void TForm15::ListBox2Change()
{
    // Other ticks than those of the download need a download of their own. INSTALL is never offered while the
    // program fills the list, so its own ticks are left out.
    if (!Button1->isEnabled())
        return;
    // Sends the user back to the download, which empties UpdateTemp and fetches by the new ticks.
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    Text2->clear();
}

void TForm15::Text1DblClick()
{
    setFixedSize(WideWidth, height());
}

void TForm15::Button17Click()
{
    close();
}

void TForm15::EmptyUpdateTemp()
{
    // Cleared together with the folder, so that no name stands for a file that has been removed.
    Arrived.clear();
    // Hidden and System also bring up hidden entries and broken links, which would otherwise stay
    // behind for the updater. Only the top level is walked, since folders are removed whole.
    QDirIterator entries(UpdateTemp, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // A link is removed itself, never what it points to.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}
