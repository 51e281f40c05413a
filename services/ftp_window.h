#pragma once

#include <QPointer>

#include "services/ftp_connection.h"
#include "workbench/secondary_window.h"

class QProgressBar;

// What the firmware download and the self-update window share: their always-on-top frame, the FTP session that
// lasts from showing to closing, the progress bar that follows its transfers, and the notes of failures.
class FtpWindow : public SecondaryWindow
{
public:
    // Notes of both windows; lines are joined with a line feed and a carriage return.
    static const QString CheckConnectionNote; // connecting, logging in or a transfer failed
    static const QString NoListingNote;       // the listing failed, typically its data connection
    // No user name or password is set up in the accounts file, so nothing is tried.
    static QString NoAccountNote(const QString &accountsFile);
    // Why the log-in failed: the server offers no encryption (the account was not sent), else CheckConnectionNote.
    static QString LoginFailedNote(CURLcode code);

    FtpWindow(const char *objectName, const QString &caption, QSize clientSize);

    // Shows bytes moved and the total of the running transfer.
    QProgressBar *ProgressBar1;

protected:
    // A new session with the server; false, after the note with noteCaption, when the account is not set up.
    bool Connect(const ServerAccount &account, const TransferLimits &limits, const QString &noteCaption);
    // Cancels what runs and ends the session; no result of it arrives afterwards.
    void Disconnect();
    bool Busy() const { return Session && Session->Busy(); }

    template <typename Result>
    void Run(std::function<Result(FtpClient &client)> job, std::function<void(const Result &result)> done)
    {
        if (Session)
            Session->Run<Result>(std::move(job), std::move(done));
    }
    // The server file at path into localPath (FtpConnection::Download): a window closed meanwhile leaves nothing.
    void Download(const QString &path, const QString &localPath, std::function<void(const FtpDownload &download)> done);

    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<FtpConnection> Session;
};
