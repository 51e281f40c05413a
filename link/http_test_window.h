#pragma once

#include "workbench/secondary_window.h"

class HttpTestServer;
class QHttpServerResponder;
class QLabel;
class QLineEdit;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class WebClient;

// A developer window of internal mode: HTTP requests with a JSON body, and a local HTTP server that logs what it
// receives. It touches nothing else of the workbench.
class TForm21 : public SecondaryWindow
{
public:
    TForm21();

    void Button1Click(); // "GET": the answer's body into Memo1
    void Button2Click(); // "POST" of Memo2's text
    void Button3Click(); // "PUT" of Memo2's text
    void Button4Click(); // "Server aktivieren"

    // Events of the test server, each logged in Memo3.
    void IdHTTPServer1Connect();
    void IdHTTPServer1CommandGet(QHttpServerResponder &responder);
    void IdHTTPServer1CommandOther(QHttpServerResponder &responder);
    void IdHTTPServer1CreatePostStream();
    void IdHTTPServer1DoneWithPostStream();

    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPlainTextEdit *Memo1; // answer of GET
    QPlainTextEdit *Memo2; // request body
    QLabel *Label1;
    QLineEdit *Edit1; // the address of the requests
    QPushButton *Button4;
    QPlainTextEdit *Memo3; // log of the test server
    QPlainTextEdit *Memo4; // free notes

    WebClient *IdHTTP1;
    HttpTestServer *IdHTTPServer1;
    // The test server's port on 127.0.0.1: ServerPort of [HttpTest] in the user's registration.ini, else 80.
    quint16 ServerPort = 80;

private:
    void SendBody(const QByteArray &method);
    // The buttons stay disabled until the reply is finished; a failed request shows its reason.
    void Await(QNetworkReply *reply, bool showAnswer);
};
