#pragma once

#include <QStringList>

#include "services/ftp_window.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// Firmware download over FTP: lists the stable or beta folder of the firmware server (Tag 1 or 2), enters its
// sub-folders, downloads a file to a place of the user's choice for the firmware upload, or shows a read-me.
class TForm10 : public FtpWindow
{
public:
    TForm10();

    void FormShow();
    void LeseFtp();
    // Lists one folder; a folder that cannot be entered changes nothing. after learns whether it was entered.
    void List(const QString &dir, std::function<void(bool entered)> after = {});
    void ListBox9DblClick();
    void Button1Click();
    void ListBox10Click();
    void ListBox10DblClick();
    void Button2Click();
    void Button3Click();
    void Button17Click();
    void SaveDialog(const QString &name);

    QPushButton *Button17;  // "CLOSE"
    QGroupBox *GroupBox1;   // "ORMIX FTP-SERVER"
    QListWidget *ListBox9;  // folders, in the order added
    QLabel *Text1;          // "FILES" and the folder listed
    QListWidget *ListBox10; // files, sorted
    QPushButton *Button1;   // "MAIN DIRECTORY"
    QPushButton *Button2;   // "DOWNLOAD SELECTED FILE..."
    QPushButton *Button3;   // "SHOW SELECTED FILE"

    QString FirmwareFtpFolder; // "daten/firmware_stable" or "daten/firmware_beta"
    QString FirmwareFtpListDir;
    const QStringList FirmwareFtpExtensions{"zip", "txt", "bin", "bin1"};
    quint8 FtpGetPending = 0;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ShowListing(const QStringList &lines);
    // The selected row without one leading blank.
    static QString SelectedName(const QListWidget *list);
    // A download or read-me transfer of the selected file into localPath; done runs after a successful one.
    void Fetch(const QString &name, const QString &localPath, std::function<void()> done);
    // While a file is fetched, nothing else can be started; the window closes when it ends.
    void LockForTransfer();
};
