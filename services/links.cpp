#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

#include "link/desktop_open.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/web_client.h"
#include "services/help_support_page.h"
#include "services/terms_window.h"
#include "workbench/control_events.h"
#include "workbench/home_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// Links of the HOME, CONTROLLER and HELP/SUPPORT pages and of the firmware download menu. Their addresses come from the
// settings files: only web addresses are opened from there, and mail links are built as addresses of their own, so no
// text of a file can make the desktop start something else.

namespace {

void ShowOpenFailure(const QString &address)
{
    Form7->MyShow("INFORMATION", "THE LINK COULD NOT BE OPENED:\n\r" + address, TForm7::AnswerOk);
}

void OpenWebLink(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!IsWebAddress(url) || !DesktopOpen::Open(url))
        ShowOpenFailure(address);
}

// A new mail to the address, with the subject "<heading>-Anfrage " and a first line of text.
void OpenMailLink(const QString &address, const QString &heading)
{
    QUrl url;
    url.setScheme("mailto");
    url.setPath(address.trimmed());
    QUrlQuery query;
    query.addQueryItem("subject", heading + "-Anfrage ");
    query.addQueryItem("Body", "Ihre Nachricht");
    url.setQuery(query);
    if (!DesktopOpen::Open(url))
        ShowOpenFailure(address);
}

} // namespace

void TForm1::ConnectLinksAndSideTools()
{
    HomePage *home = TabItem1;
    OnClick(home->Text12, [this] { Text12Click(); });
    OnClick(Image1, [this] { Image1Click(); });
    // The logo repeats the web address of HOME, which the keyboard reaches; the logo stays out of the tab order, so
    // that it is not the first control to take the focus.
    Image1->setFocusPolicy(Qt::NoFocus);
    OnClick(TabItem11->Image3, [this] { Image3Click(); });
    OnClick(home->Image4, [this] { Image4Click(); });
    OnClick(home->Text81, [this] { Text81Click(); });
    OnClick(home->Text5, [this] { Text5Click(); });
    OnClicked(home->Button91, this, &TForm1::Text14Click);
    OnClicked(home->Button1, this, &TForm1::Button1Click);
    OnClicked(TabItem10->Button89, this, &TForm1::Button89Click);
    OnClicked(TabItem10->Button44, this, &TForm1::Button44Click);
    OnClicked(TabItem11->Button11, this, &TForm1::Button11Click);
}

void TForm1::Text12Click()
{
    OpenWebLink(TabItem1->Text12->text());
}

void TForm1::Image1Click()
{
    Text12Click();
}

void TForm1::Image3Click()
{
    OpenWebLink(ControllerImageLink);
}

void TForm1::Text14Click()
{
    OpenWebLink(SoftwareDownloadLink);
}

void TForm1::Image4Click()
{
    OpenWebLink(VideoLink);
}

void TForm1::Button89Click()
{
    OpenWebLink(SupportVideosLink);
}

void TForm1::Text81Click()
{
    OpenMailLink(TabItem1->Text81->text(), TabItem1->Text9->text());
}

void TForm1::Text5Click()
{
    OpenMailLink(TabItem1->Text5->text(), TabItem1->Text3->text());
}

void TForm1::MenuItem2Click()
{
    OpenWebLink(FirmwareWebsiteLink);
}

void TForm1::Button1Click()
{
    Form5->show();
    Form5->raise();
    Form5->activateWindow();
}
