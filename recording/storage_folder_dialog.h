#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

// Storage-folder dialog: the folder the chart records go to (ChartDataDir), chosen from the mounted volumes and
// their folder tree, or created there. Shown without blocking the other windows.
class TOKBottomDlg1 : public QDialog
{
public:
    TOKBottomDlg1();

    void FormShow();
    void DriveComboBox1Change();
    // The folder double-clicked (or entered) in the tree becomes the list's folder.
    void DirectoryListBox1Change(const QString &folder);
    void OKBtnClick();
    void CancelBtnClick();
    void Button1Click(); // "CREATE DIRECTORY"

    // The folder the list is at, which "OK" takes.
    QString Directory() const { return ListFolder; }

    QLabel *StaticText1;
    QLabel *StaticText2;
    QComboBox *DriveComboBox1;
    QTreeView *DirectoryListBox1;
    QLabel *StaticText3;
    QLineEdit *LabeledEdit1;
    QPushButton *Button1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OpenAt(const QString &folder);
    // Selects the list's folder in the tree, its parents opened.
    void ShowListFolder();

    QFileSystemModel *Folders;
    QString ListFolder;
    // Set while the tree follows the list's folder as it reads folders: from choosing a folder until the user
    // moves or scrolls in the tree.
    bool FollowListFolder = false;
    bool PlacingListFolder = false;
};
