#include <QLabel>
#include <QNetworkReply>
#include <QPixmap>
#include <QUrl>

#include "link/colours.h"
#include "link/ini_file.h"
#include "link/interface_page.h"
#include "link/shapes.h"
#include "link/web_client.h"
#include "workbench/main_window.h"

namespace {

// A controller photo is a few hundred KiB; a longer answer is not read any further.
constexpr qint64 MaxPictureBytes = 8 * 1024 * 1024;

} // namespace

// CONTROLLER activation: the local banner until the online picture was shown once; the online picture is asked
// for only while the firmware check reached the web, one request at a time, and the page goes on meanwhile.
void TForm1::MyTabItem2Click()
{
    if (ControllerPictureLoaded == 1)
        return;
    InterfacePage *page = TabItem11;
    // A missing or unreadable banner leaves the page as it was, but the online try still follows.
    if (const QPixmap banner(ProgramDir + "Bilder/banner.jpg"); !banner.isNull()) {
        page->ShowControllerPicture(banner);
        page->Label1->setText("OFFLINEVERSION");
    }
    if (Circle18->Fill() != Colours::Green || ControllerPictureReply)
        return;
    const QUrl address(IniFile(ProgramDir + "Dateien/link.ini").ReadString("Bilder", "ControllerGeneral1", {}));
    if (!IsWebAddress(address))
        return;
    QNetworkReply *reply = IdHTTP2->Get(address);
    ControllerPictureReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { ControllerPictureAnswered(reply); });
    LimitAnswerSize(reply, MaxPictureBytes);
}

void TForm1::ControllerPictureAnswered(QNetworkReply *reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200)
        return;
    QPixmap picture;
    if (!picture.loadFromData(reply->readAll()))
        return;
    InterfacePage *page = TabItem11;
    page->ShowControllerPicture(picture);
    ControllerPictureLoaded = 1;
    page->Label1->setText("ONLINEVERSION");
}
