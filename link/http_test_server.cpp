#include "link/http_test_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>

#include "link/http_test_window.h"

namespace {

// Reports each new connection before the HTTP server takes it over.
class ConnectionLoggingServer : public QTcpServer
{
public:
    explicit ConnectionLoggingServer(TForm21 &window)
        : Window(window)
    {}

protected:
    void incomingConnection(qintptr socketDescriptor) override
    {
        Window.IdHTTPServer1Connect();
        QTcpServer::incomingConnection(socketDescriptor);
    }

private:
    TForm21 &Window;
};

} // namespace

HttpTestServer::HttpTestServer(TForm21 &window)
    : HttpAnsweringServer(&window)
    , Window(window)
{}

// Only this computer reaches it: it is a developer's tool, not a service for the network.
QString HttpTestServer::Start(quint16 port)
{
    return Listen(new ConnectionLoggingServer(Window), QHostAddress(QHostAddress::LocalHost), port);
}

void HttpTestServer::Respond(const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    // The whole request has arrived before it is answered, so its body has begun and ended here.
    if (!request.body().isEmpty()) {
        Window.IdHTTPServer1CreatePostStream();
        Window.IdHTTPServer1DoneWithPostStream();
    }
    if (request.method() == QHttpServerRequest::Method::Get)
        Window.IdHTTPServer1CommandGet(responder);
    else
        Window.IdHTTPServer1CommandOther(responder);
}
