#pragma once

#include <QPointer>
#include <QString>

#include "workbench/secondary_window.h"

class QLabel;
class QNetworkReply;
class QPdfDocument;
class QPdfView;
class Rectangle;
class TForm1;
class WebClient;

// A documentation viewer: shows one PDF document inside a page of the main window, laid over the page's
// placeholder area. It tries the online document first (while the firmware check reached the web): the address
// with "X" appended, then the plain address, then the local PDF in Dateien. The language of the top panel's choice
// decides between the German and the English variant.
class DocumentationViewer : public SecondaryWindow
{
public:
    // Where a viewer's documents are and where it is shown.
    struct Source
    {
        QString TForm1::*GermanUrl; // addresses of link.ini, read by the main window at start
        QString TForm1::*EnglishUrl;
        QString GermanFile; // in Dateien
        QString EnglishFile;
        Rectangle *(*Area)(); // the placeholder it is laid over
        QLabel *(*Status)();  // the page's label that tells what it shows
        int Inset;            // kept free at the left of the area
        int Shorten;          // kept free below
    };

    DocumentationViewer(const char *objectName, const QString &caption, const Source &source);

    // 0 try online, 1 the address with "X" failed and the plain one is tried, 2 the local PDF is shown.
    int ViewerState = 0;
    // The language choice's text at the last show; another one starts over with the online try.
    QString ViewerLanguage;
    QPdfDocument *Document;
    QPdfView *View;
    // What the viewer shows: an address or a path; empty before the first document.
    QString Shown;

    // The address of link.ini for the selected language, with "X" appended or plain.
    QString Address(bool withX) const;
    // Makes the viewer a part of its page, over the page's placeholder area, and follows the area's size.
    void Place();
    // The show method: the online document at url, or the local one, as the state and the check allow.
    void Open(const QString &url);
    // The online document failed: the plain address after the one with "X", then the local document.
    void WebBrowser1NavigateError();
    // The local document of the selected language, or the page's note that it is missing.
    void LoadOfflineVersion();

private:
    bool English() const;
    void Fetch(const QString &url);
    void Answered(QNetworkReply *reply);

    Source Where;
    WebClient *Client;
    QPointer<QNetworkReply> Pending; // one request at a time
};
