/*
 * Serves prepared replies from a table and builds small PDF and PNG bodies. Answer fills the table
 * and Respond looks the request's path up in it, so a reply must be set before its request
 * arrives. The path is recorded before the lookup, so requests that end in 404 are listed too.
 */
#include "local_web_server.h"

#include <QBuffer>
#include <QColor>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTcpServer>

LocalWebServer::LocalWebServer()
{
    Listen(new QTcpServer, QHostAddress(QHostAddress::LocalHost), 0);
}

QString LocalWebServer::Url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(path);
}

void LocalWebServer::Answer(const QString &path, int status, const QByteArray &mimeType, const QByteArray &body)
{
    Replies.insert(path, {status, mimeType, body});
}

void LocalWebServer::Respond(const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    // The query is not part of the path: "/a?x=1" is recorded and looked up as "/a".
    const QString path = request.url().path();
    Requests << path;
    const auto found = Replies.constFind(path);
    if (found == Replies.constEnd())
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    else
        responder.write(found->Body, found->MimeType, QHttpServerResponder::StatusCode(found->Status));
}

QByteArray PdfBytes(const QString &text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter and then the writer end with this block, which completes the document in the
        // buffer before bytes is returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.drawText(40, 60, text);
    }
    return bytes;
}

QByteArray PngBytes(const QColor &colour, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
