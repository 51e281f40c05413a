#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QTcpServer>

class QHttpServerResponder;

// An HTTP server that answers every request in one place. Qt's server class changed its interface in Qt 6.8: the
// request handlers get the responder instead of the socket, and a server no longer listens by itself but takes a
// listening QTcpServer. Only this class knows that difference.
class HttpAnsweringServer : public QAbstractHttpServer
{
public:
    using QAbstractHttpServer::QAbstractHttpServer;

    // Listens on the address and port (0: a free one) through server, which this server takes over, also when
    // listening failed; the reason of a failure, empty otherwise.
    QString Listen(QTcpServer *server, const QHostAddress &address, quint16 port);
    bool Listening() const { return !servers().isEmpty(); }
    // The port it listens on; 0 while it does not.
    quint16 Port() const { return Listening() ? servers().constFirst()->serverPort() : 0; }

protected:
    // Answers every request, once it has fully arrived.
    virtual void Respond(const QHttpServerRequest &request, QHttpServerResponder &responder) = 0;

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;
#else
    bool handleRequest(const QHttpServerRequest &request, QHttpServerResponder &responder) override;
    void missingHandler(const QHttpServerRequest &request, QHttpServerResponder &responder) override;
#endif
};
