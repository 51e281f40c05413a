#pragma once

#include <QList>
#include <QStringList>

// A caption as the window shows it and the value beside it.
struct MailRow
{
    QString Label;
    QString Value;
};

// What the support mail carries, read from the windows when it is sent.
struct SupportMailContent
{
    QString InstallerName;
    QString InstallerCountry;
    QString InstallerEmail;
    QString Message; // lines joined by CR LF
    QString InformationCaption;
    QList<MailRow> Information;
    QString CommunicationCaption;
    QList<MailRow> Communication;
    QString SettingsCaption;
    QList<MailRow> Settings;
    QString DevicesCaption;
    QStringList DeviceRows; // every row of the device list
};

QString SupportMailSubject(const SupportMailContent &content);
// The HTML text of the mail. Every text is escaped, so that what the user typed or the controller reported shows as
// typed and can never become markup.
QString SupportMailBody(const SupportMailContent &content);
