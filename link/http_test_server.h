#pragma once

#include "link/http_answering_server.h"

class TForm21;

// The HTTP test window's server on 127.0.0.1. It answers every request, GET with the time and any other method
// with an empty answer, and reports each connection and request to the window's events.
class HttpTestServer : public HttpAnsweringServer
{
public:
    explicit HttpTestServer(TForm21 &window);

    // Starts listening; the reason when that failed, empty otherwise.
    QString Start(quint16 port);

protected:
    void Respond(const QHttpServerRequest &request, QHttpServerResponder &responder) override;

private:
    TForm21 &Window;
};
