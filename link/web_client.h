#pragma once

#include <QNetworkAccessManager>
#include <QString>

// The main window's web client: the firmware check and the online controller picture use it with these settings.
class WebClient : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    int RedirectMaximum = 0;
    bool HandleRedirects = true;
    int ConnectTimeoutMs = 0;
    int ReadTimeoutMs = 0;
    QString UserAgent;
};
