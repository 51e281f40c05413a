/*
 * Puts a listening TCP server under Qt's HTTP server and leads requests to the subclass's Respond,
 * whichever handler interface the Qt version has. Listen must succeed before a request can arrive.
 */
#include "link/http_answering_server.h"

#include <QHttpServerResponder>
#include <QTcpServer>

QString HttpAnsweringServer::Listen(QTcpServer *server, const QHostAddress &address, quint16 port)
{
    server->setParent(this);
    if (!server->listen(address, port)) {
        // The reason is taken before the delete, because the server that holds it is gone
        // afterwards.
        const QString reason = server->errorString();
        delete server;
        return reason;
    }
    // Only a server that already listens is bound, so Listening() stays false after a failure and
    // Listen can be tried again.
    bind(server);
    return {};
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

bool HttpAnsweringServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    Respond(request, responder);
    return true;
}

// Not reached: every request is answered above.
void HttpAnsweringServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

#else

bool HttpAnsweringServer::handleRequest(const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    Respond(request, responder);
    return true;
}

// Not reached: every request is answered above.
void HttpAnsweringServer::missingHandler(const QHttpServerRequest &, QHttpServerResponder &responder)
{
    responder.write(QHttpServerResponder::StatusCode::NotFound);
}

#endif
