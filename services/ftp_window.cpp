/*
 * Holds at most one FTP session for a window, from Connect until Disconnect or closing. Connect
 * ends an earlier session before it makes the new one; Download hands its work to the session,
 * whose Progress signals move the bar. Session is the shared state: while it is null, Download
 * does nothing.
 */
#include "services/ftp_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QProgressBar>
#include <climits>

#include "link/message_dialog.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/windows.h"

const QString FtpWindow::CheckConnectionNote =
    QStringLiteral("PLEASE CHECK INTERNET CONNECTION OR \n\r FIREWALL SETTINGS");
const QString FtpWindow::NoListingNote = QStringLiteral(
    "NO CONNECTION TO ORMIX FTP SERVER - PLEASE CHECK IF THIS PROGRAM IS ENABLED IN THE WINDOWS FIREWALL.");

QString FtpWindow::NoAccountNote(const QString &accountsFile)
{
    return QStringLiteral("NO ACCOUNT FOR THE ORMIX FTP SERVER IS SET UP.\n\rPLEASE ENTER IT IN\n\r\"%1\"")
        .arg(QDir::toNativeSeparators(accountsFile));
}

QString FtpWindow::LoginFailedNote(CURLcode code)
{
    if (ClassifyFailure(code) == TransferFailure::NoTls)
        return QStringLiteral("THE ORMIX FTP SERVER OFFERS NO ENCRYPTED CONNECTION (AUTH TLS).\n\r"
                              "USER NAME AND PASSWORD WERE NOT SENT.");
    return CheckConnectionNote;
}

FtpWindow::FtpWindow(const char *objectName, const QString &caption, QSize clientSize)
    : SecondaryWindow(objectName, caption, clientSize)
{
    // CustomizeWindowHint replaces the default title bar by the hints listed, so there are no
    // minimize and maximize buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(clientSize);
    ProgressBar1 = Named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
}

bool FtpWindow::Connect(const ServerAccount &account, const TransferLimits &limits, const QString &noteCaption)
{
    // Ended before the account is checked, so a false result leaves no session behind either.
    Disconnect();
    if (!account.IsSet()) {
        Form7->MyShow(noteCaption, NoAccountNote(ServiceAccounts::FilePath(Form1->InternDir)), TForm7::AnswerOk);
        return false;
    }
    Session = new FtpConnection(account, limits, this);
    connect(Session, &FtpConnection::Progress, this, [this](qint64 done, qint64 total) {
        // Without a known total the bar keeps its last maximum. QProgressBar counts in int, so a
        // total of 3000000000 sets 2147483647, and the value is held to that too.
        if (total > 0)
            ProgressBar1->setMaximum(int(qMin<qint64>(total, INT_MAX)));
        ProgressBar1->setValue(int(qMin<qint64>(done, ProgressBar1->maximum())));
    });
    return true;
}

void FtpWindow::Download(const QString &path, const QString &localPath,
                         std::function<void(const FtpDownload &download)> done)
{
    // Without a session, done is not called.
    if (Session)
        Session->Download(path, localPath, std::move(done));
}

void FtpWindow::Disconnect()
{
    if (Session)
        Session->Close();
    // Cleared by hand, as QPointer does so only once the object is destroyed; until then Busy and
    // Download would still use the closed session.
    Session = nullptr;
}

void FtpWindow::closeEvent(QCloseEvent *event)
{
    Disconnect();
    SecondaryWindow::closeEvent(event);
}
