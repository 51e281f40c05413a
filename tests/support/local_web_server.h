#pragma once

#include <QColor>
#include <QHash>
#include <QSize>
#include <QStringList>

#include "link/http_answering_server.h"

// A web server on this computer, on a free port, that answers each path as told; every other path gets 404. It
// keeps the paths it was asked for, in order.
class LocalWebServer : public HttpAnsweringServer
{
public:
    LocalWebServer();

    QString Url(const QString &path) const;
    void Answer(const QString &path, int status, const QByteArray &mimeType, const QByteArray &body);
    QStringList Requests;

protected:
    void Respond(const QHttpServerRequest &request, QHttpServerResponder &responder) override;

private:
    struct Reply
    {
        int Status;
        QByteArray MimeType;
        QByteArray Body;
    };
    QHash<QString, Reply> Replies;
};

// A small valid PDF document of one page with the text on it.
QByteArray PdfBytes(const QString &text);
// A small PNG picture of one colour.
QByteArray PngBytes(const QColor &colour, const QSize &size = QSize(40, 20));
