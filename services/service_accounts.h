#pragma once

#include <QString>

// One of the maker's servers and the program's account on it. Passwords are only ever handed to the transfer
// library; they are never logged, shown or written anywhere else.
struct ServerAccount
{
    QString Host;
    int Port = 0;
    QString User;
    QString Password;
    // CA certificates that verify the server; empty uses the system's.
    QString CaFile;
    // FTP only: the client opens the data connections (passive mode) instead of the server (active mode).
    bool Passive = false;
    // FTP only: when the server offers no TLS, log in and transfer in plain text. Anyone on the way then reads the
    // user name and password and can hand over other files; only the firmware download may allow it (AllowPlainFtp=1
    // in its section), a server whose certificate fails is never used in plain text.
    bool AllowPlainFtp = false;

    // Host, user name and password are all given.
    bool IsSet() const;
};

// The server names and accounts of the firmware download, the program update and the support mail. They are kept
// apart from registration.ini (which holds nothing secret) in accounts.ini of InternDir, a file only its owner may
// read: a missing file is created with every key empty, and a file others may read is narrowed to its owner.
struct ServiceAccounts
{
    ServerAccount FirmwareFtp;
    ServerAccount UpdateFtp;
    ServerAccount Mail;
    QString SupportMailbox;

    static QString FilePath(const QString &internDir);
    static ServiceAccounts Load(const QString &internDir);
};
