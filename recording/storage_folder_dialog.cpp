/*
 * Lets the user choose the folder for chart data, with ListFolder as the one state behind the
 * label, the tree and OK. Each show sets it from Form16's record folder; choosing a volume or
 * activating a tree item changes it, and only OK writes it to Form1->ChartDataDir. Because the
 * folder model reads in the background, ShowListFolder is repeated as reads finish, for as long as
 * FollowListFolder is set.
 */
#include "recording/storage_folder_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "link/message_dialog.h"
#include "recording/chart_window.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/windows.h"

namespace {

// The mounted volume that holds the folder: the one with the longest root path above it.
int DriveOf(const QComboBox *drives, const QString &folder)
{
    // For /home/a with the volumes / and /home, both match and /home wins with length 5 against 1.
    // The separator in the prefix keeps /homes/x from matching /home. The result stays -1 when no
    // volume matches.
    int best = -1;
    qsizetype bestLength = -1;
    for (int index = 0; index < drives->count(); ++index) {
        const QString root = drives->itemData(index).toString();
        const QString prefix = root.endsWith(u'/') ? root : root + u'/';
        if ((folder == root || folder.startsWith(prefix)) && root.size() > bestLength) {
            best = index;
            bestLength = root.size();
        }
    }
    return best;
}

// One trailing separator, also at a root.
QString WithSeparator(const QString &folder)
{
    // /data becomes /data/, while the root / stays as it is and does not turn into //.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

TOKBottomDlg1::TOKBottomDlg1()
{
    setObjectName("OKBottomDlg1");
    setWindowTitle("SELECT STORAGE DIRECTORY FOR CHART DATA");
    resize(551, 507);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    StaticText1 = Named(new QLabel("CURRENTLY SELECTED DIRECTORY:", frame), "StaticText1");
    StaticText1->setStyleSheet("font-weight: bold; background-color: #90EE90");
    StaticText2 = Named(new QLabel(frame), "StaticText2");
    StaticText2->setTextFormat(Qt::PlainText);
    DriveComboBox1 = Named(new QComboBox(frame), "DriveComboBox1");
    Folders = new QFileSystemModel(this);
    Folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // QFileSystemModel reads nothing until a root path is set. The empty path makes it cover the
    // whole file system, so folders on every volume can be reached.
    Folders->setRootPath(QString());
    DirectoryListBox1 = Named(new QTreeView(frame), "DirectoryListBox1");
    DirectoryListBox1->setModel(Folders);
    for (int column = 1; column < Folders->columnCount(); ++column)
        DirectoryListBox1->hideColumn(column);
    DirectoryListBox1->header()->hide();
    StaticText3 = Named(new QLabel("* SELECT DIRECTORY WITH DOUBLE CLICK OF THE MOUSE", frame), "StaticText3");
    auto *separator = new QFrame(frame);
    separator->setFrameShape(QFrame::HLine);
    auto *editCaption = new QLabel("ENTER A NEW DIRECTORY NAME:", frame);
    LabeledEdit1 = Named(new QLineEdit(frame), "LabeledEdit1");
    editCaption->setBuddy(LabeledEdit1);
    Button1 = Named(new QPushButton("CREATE DIRECTORY", frame), "Button1");
    // With autoDefault off here and on CANCEL, OK stays the default button, so Enter in the name
    // field presses OK and does not create a directory.
    Button1->setAutoDefault(false);

    auto *framed = new QGridLayout(frame);
    framed->addWidget(StaticText1, 0, 0, 1, 2);
    framed->addWidget(StaticText2, 1, 0, 1, 2);
    framed->addWidget(DriveComboBox1, 2, 0, 1, 2);
    framed->addWidget(DirectoryListBox1, 3, 0, 1, 2);
    framed->addWidget(StaticText3, 4, 0, 1, 2);
    framed->addWidget(separator, 5, 0, 1, 2);
    framed->addWidget(editCaption, 6, 0, 1, 2);
    framed->addWidget(LabeledEdit1, 7, 0);
    framed->addWidget(Button1, 7, 1);
    framed->setRowStretch(3, 1);

    OKBtn = Named(new QPushButton("OK", this), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = Named(new QPushButton("CANCEL", this), "CancelBtn");
    CancelBtn->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    // activated comes only from a choice by the user, so clearing and refilling the box in OpenAt
    // does not change the folder.
    connect(DriveComboBox1, &QComboBox::activated, this, [this] { DriveComboBox1Change(); });
    connect(DirectoryListBox1, &QTreeView::activated, this,
            [this](const QModelIndex &index) { DirectoryListBox1Change(Folders->filePath(index)); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The tree reads folders in the background and lays itself out anew with each folder read: it is brought back
    // to the list's folder after each read on that path, until the user moves or scrolls in the tree.
    connect(Folders, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
        // Reads of the folder itself or of one above it count: for /a/b/c a finished read of /a/b
        // places the tree again, one of /x does not.
        if (FollowListFolder && ListFolder.startsWith(path))
            ShowListFolder();
    });
    // The selection model belongs to the model set above, so this connection must come after
    // setModel. ShowListFolder changes the current item too, and PlacingListFolder tells its
    // change from the user's.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!PlacingListFolder)
            FollowListFolder = false;
    });
    // actionTriggered reports scrolling by the user but not setValue(), so the scrollTo call in
    // ShowListFolder does not end the following.
    connect(DirectoryListBox1->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { FollowListFolder = false; });
    // Escape and the window's close button cancel as CANCEL does.
    connect(this, &QDialog::rejected, this, [this] { CancelBtnClick(); });
}

void TOKBottomDlg1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TOKBottomDlg1::FormShow()
{
    // A choice that was left with CANCEL is not carried over to the next show.
    OpenAt(Form16->RecordFolder());
}

void TOKBottomDlg1::OpenAt(const QString &folder)
{
    // The path is made absolute and loses a trailing separator, so /data/charts/ becomes
    // /data/charts. DriveOf compares this form with the volume roots.
    ListFolder = QDir::cleanPath(QDir(folder).absolutePath());
    StaticText2->setText(QDir::toNativeSeparators(ListFolder));
    // The volumes are read anew at each opening, so one mounted since then is listed. The text
    // shown has native separators, while the item data keeps the plain path for comparing.
    DriveComboBox1->clear();
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            DriveComboBox1->addItem(QDir::toNativeSeparators(volume.rootPath()), volume.rootPath());
    }
    DriveComboBox1->setCurrentIndex(DriveOf(DriveComboBox1, ListFolder));
    FollowListFolder = true;
    ShowListFolder();
}

void TOKBottomDlg1::ShowListFolder()
{
    // A folder that does not exist gives an invalid index, and then there is nothing to scroll to
    // or expand.
    const QModelIndex index = Folders->index(ListFolder);
    PlacingListFolder = true;
    DirectoryListBox1->setCurrentIndex(index);
    PlacingListFolder = false;
    DirectoryListBox1->scrollTo(index);
    DirectoryListBox1->expand(index);
}

void TOKBottomDlg1::DriveComboBox1Change()
{
    // Without a current entry the data is empty and the list's folder stays.
    const QString root = DriveComboBox1->currentData().toString();
    if (!root.isEmpty())
        DirectoryListBox1Change(root);
}

void TOKBottomDlg1::DirectoryListBox1Change(const QString &folder)
{
    // The volume box is not updated here, so it keeps its entry even when the folder lies on
    // another volume.
    ListFolder = QDir::cleanPath(folder);
    StaticText2->setText(QDir::toNativeSeparators(ListFolder));
    FollowListFolder = true;
    ShowListFolder();
}

void TOKBottomDlg1::OKBtnClick()
{
    Form1->ChartDataDir = WithSeparator(ListFolder);
    // hide() emits neither accepted nor finished, so the result is found in ChartDataDir alone.
    hide();
}

void TOKBottomDlg1::CancelBtnClick()
{
    // After Escape the dialog is already hidden when this runs, and hiding it again does nothing.
    hide();
}

// A new folder is made in the list's folder; the list keeps its folder, so "OK" still takes that one.
void TOKBottomDlg1::Button1Click()
{
    const QString name = LabeledEdit1->text();
    const QString path = WithSeparator(ListFolder) + name;
    // mkdir makes a single level and fails when the folder exists already. The name then stays in
    // the field to be corrected, and is cleared only after success.
    if (name.isEmpty() || !QDir(ListFolder).mkdir(name)) {
        Form7->MyShow("INFORMATION", "Can not create directory", 1);
        return;
    }
    Form7->MyShow("INFORMATION", "Directory has been created.\n\r" + QDir::toNativeSeparators(path), 1);
    LabeledEdit1->clear();
    const QModelIndex parent = Folders->index(ListFolder);
    DirectoryListBox1->expand(parent);
}
