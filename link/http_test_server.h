#pragma once

#include <QAbstractHttpServer>

class TForm21;

// The HTTP test window's server on 127.0.0.1. It answers every request, GET with the time and any other method
// with an empty answer, and reports each connection and request to the window's events.
class HttpTestServer : public QAbstractHttpServer
{
public:
    explicit HttpTestServer(TForm21 &window);

    bool Active() const { return !servers().isEmpty(); }
    // Starts listening; the reason when that failed, empty otherwise.
    QString Start(quint16 port);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    TForm21 &Window;
};
