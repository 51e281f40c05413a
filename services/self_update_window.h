#pragma once

#include <QHash>
#include <QSet>

#include "services/ftp_listing.h"
#include "services/ftp_window.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// Program self-update: compares the update folder of the server with the program folder and its Bilder and
// Dateien folders, offers what differs, downloads the chosen files into UpdateTemp and hands them to the updater.
// Only files that came over FTPS with a verified certificate are kept for the updater.
class TForm15 : public FtpWindow
{
public:
    TForm15();

    void FormShow();
    void LeseFtp();
    void Button2Click(); // "DOWNLOAD UPDATE FILES"
    void Button1Click(); // "INSTALL UPDATE FILES"
    void ListBox2Change();
    void Text1DblClick();
    void Button17Click(); // "CLOSE"

    QGroupBox *GroupBox1;   // "VELANTOR UPDATE"
    QLabel *Text1;          // "UPDATE FILES:"
    QListWidget *ListBox2;  // the offer, sorted, a check box per row
    QLabel *Text2;          // status
    QPushButton *Button2;   // "DOWNLOAD UPDATE FILES"
    QPushButton *Button1;   // "INSTALL UPDATE FILES"
    QPushButton *Button17;  // "CLOSE"
    QListWidget *ListBox10; // the server's files, shown by a double-click on Text1
    QListWidget *ListBox1;  // the local files

    QString UpdateTemp; // InternDir + "UpdateTemp/"
    quint8 UpdateDownloadBusy = 0;

    // The window's client widths: the offer alone, and with the server and local lists beside it.
    static constexpr int NarrowWidth = 377;
    static constexpr int WideWidth = 784;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Downloads
    {
        int Files = 0;         // complete and checked, the updater not counted
        QStringList Failed;    // the names of those that did not arrive: nothing may then be installed
        bool Insecure = false; // the server offers no verified TLS: nothing is kept
    };

    void Compare(const QList<FtpFileEntry> &server);
    void DownloadFrom(int row, Downloads done);
    void DownloadsEnded(const Downloads &done);
    // Removes everything inside UpdateTemp, and nothing outside it; nothing there then came with a download.
    void EmptyUpdateTemp();

    QHash<QString, FtpFileEntry> Offered; // the server's entries of the rows of ListBox2, by name
    QSet<QString> Arrived;                // the names that arrived whole with the last download
};
