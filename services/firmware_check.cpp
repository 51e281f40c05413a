#include <QLabel>
#include <QNetworkReply>
#include <QUrl>

#include "link/colours.h"
#include "link/firmware_version.h"
#include "link/shapes.h"
#include "link/web_client.h"
#include "workbench/main_window.h"

namespace {

// The answer is one version line. A longer one is no answer, and is not read any further: the check runs by itself
// after every connect and must not fill the memory with whatever a server sends.
constexpr qint64 MaxAnswerBytes = 64 * 1024;

void ShowOnline(TForm1 &form, bool online)
{
    form.Text94->setText(online ? "ONLINE" : "OFFLINE");
    form.Circle18->SetFill(online ? Colours::Green : Colours::Silver);
}

} // namespace

void TForm1::Button46Click()
{
    // A new check replaces the one under way; the old answer must not overwrite the new one.
    if (FirmwareCheckReply) {
        FirmwareCheckReply->disconnect(this);
        FirmwareCheckReply->abort();
        FirmwareCheckReply->deleteLater();
    }
    const QUrl url(FirmwareCheckUrl);
    if (!IsWebAddress(url)) {
        ShowOnline(*this, false);
        return;
    }
    // The answer arrives later, so the window goes on meanwhile.
    QNetworkReply *reply = IdHTTP2->Get(url);
    FirmwareCheckReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { FirmwareCheckAnswered(reply); });
    LimitAnswerSize(reply, MaxAnswerBytes);
}

void TForm1::FirmwareCheckAnswered(QNetworkReply *reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Redirections are not followed, so they count as failures like any other status than success. An answer cut
    // off for its length ends as cancelled.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        ShowOnline(*this, false);
        return;
    }
    // A line end after the build would otherwise end up in the version text.
    NewestFirmwareText = QString::fromUtf8(reply->readAll()).trimmed();
    const FirmwareVersion newest = ParseFirmwareVersion(NewestFirmwareText);
    NewestFirmwareMajor = newest.Major;
    NewestFirmwareBuild = newest.Build;
    ShowOnline(*this, true);
}
