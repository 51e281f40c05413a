/*
 * Builds a window that sends HTTP requests and can run a small local server to answer them. The
 * three request buttons lead to Await, which blocks further requests until the reply has finished
 * and then shows the body or the failure. The server calls back into the window, whose handlers
 * log to Memo3 and write the answers. Client and server share the window's event loop, so nothing
 * here may block while a reply is outstanding.
 */
#include "link/http_test_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHttpServerResponder>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>

#include "link/http_test_server.h"
#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "link/regional.h"
#include "link/web_client.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/program_folders.h"
#include "workbench/windows.h"

namespace {

// Applies to connecting and to reading separately, so a request can take longer than this in
// total.
constexpr int TimeoutMs = 2000;
constexpr int RedirectMaximum = 15;
constexpr quint16 DefaultServerPort = 80;

const QString SampleBody = QStringLiteral("{\n"
                                          "  \"articleno\": \"11601\",\n"
                                          "  \"serialno\": \"116012022VV1.0-101\",\n"
                                          "  \"firmware\": \"V1.23_7007\",\n"
                                          "  \"hardware\": \"V1.0\"\n"
                                          "}");

// The default port 80 needs privileges on this system; a failed start says so in the log.
quint16 ConfiguredServerPort()
{
    const IniFile settings(ProgramFolders::FromEnvironment().InternDir + "registration.ini");
    const int port = settings.ReadInteger("HttpTest", "ServerPort", DefaultServerPort);
    // The range is checked before the narrowing: 65616 would otherwise wrap round to 80 as a
    // quint16. Values outside it, 0 included, give the default.
    return port >= 1 && port <= 65535 ? quint16(port) : DefaultServerPort;
}

QString LoopbackAddress(quint16 port)
{
    return port == 80 ? QStringLiteral("http://127.0.0.1/") : QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

} // namespace

// The port is read once, here, so a changed setting takes effect only when the window is
// constructed again. The server object exists from the start but does not listen until
// Button4Click.
TForm21::TForm21()
    : SecondaryWindow("Form21", "HTTP JSON", QSize(479, 425))
    , IdHTTP1(new WebClient(this))
    , IdHTTPServer1(new HttpTestServer(*this))
    , ServerPort(ConfiguredServerPort())
{
    Label1 = Named(new QLabel("URL: ", this), "Label1");
    // The address starts out as the window's own server, so GET reaches it as soon as that server
    // has been started.
    Edit1 = Named(new QLineEdit(LoopbackAddress(ServerPort), this), "Edit1");
    Button1 = Named(new QPushButton("GET", this), "Button1");
    Button2 = Named(new QPushButton("POST", this), "Button2");
    Button3 = Named(new QPushButton("PUT", this), "Button3");
    Memo1 = Named(new QPlainTextEdit(this), "Memo1");
    Memo2 = Named(new QPlainTextEdit(SampleBody, this), "Memo2");
    Button4 = Named(new QPushButton("Server aktivieren", this), "Button4");
    Memo3 = Named(new QPlainTextEdit(this), "Memo3");
    Memo4 = Named(new QPlainTextEdit(this), "Memo4");
    Memo3->setReadOnly(true);

    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *address = new QHBoxLayout;
    address->addWidget(Label1);
    address->addWidget(Edit1, 1);
    auto *requests = new QHBoxLayout;
    requests->addStretch(1);
    for (QPushButton *button : {Button1, Button2, Button3})
        requests->addWidget(button);
    auto *grid = new QGridLayout(this);
    // The address and button rows span both columns; below them the memos stand side by side.
    grid->addLayout(address, 0, 0, 1, 2);
    grid->addLayout(requests, 1, 0, 1, 2);
    grid->addWidget(Memo1, 2, 0);
    grid->addWidget(Memo2, 2, 1);
    grid->addWidget(Button4, 3, 0);
    grid->addWidget(Memo3, 4, 0);
    grid->addWidget(Memo4, 4, 1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    // Certificates are checked against the system's trusted roots (the network library's default).
    IdHTTP1->ConnectTimeoutMs = TimeoutMs;
    IdHTTP1->ReadTimeoutMs = TimeoutMs;
    // Redirects are followed up to the maximum set in the next line.
    IdHTTP1->HandleRedirects = true;
    IdHTTP1->RedirectMaximum = RedirectMaximum;
    IdHTTP1->UserAgent = BrowserUserAgent;
}

void TForm21::Button1Click()
{
    // Blanks around a pasted address are removed, as they would become part of the URL text.
    Await(IdHTTP1->Get(QUrl(Edit1->text().trimmed())), true);
}

void TForm21::Button2Click()
{
    SendBody("POST");
}

void TForm21::Button3Click()
{
    SendBody("PUT");
}

void TForm21::SendBody(const QByteArray &method)
{
    // The body is sent as typed, without a check that it is valid JSON. The answer's body is not
    // shown for POST and PUT, so Memo1 keeps the last GET answer.
    Await(IdHTTP1->Send(method, QUrl(Edit1->text().trimmed()), Memo2->toPlainText().toUtf8(), "application/json"),
          false);
}

void TForm21::Await(QNetworkReply *reply, bool showAnswer)
{
    // With all three buttons disabled, a second request cannot be started from the window while
    // one is running.
    for (QPushButton *button : {Button1, Button2, Button3})
        button->setEnabled(false);
    // The window is the context object of the connection, so the lambda is not called once the
    // window is destroyed.
    connect(reply, &QNetworkReply::finished, this, [this, reply, showAnswer] {
        // The reply is still emitting its signal, so it is deleted later, from the event loop; it
        // stays valid for the rest of this lambda.
        reply->deleteLater();
        // Enabled before the result is examined, so that success and failure both leave the
        // buttons usable.
        for (QPushButton *button : {Button1, Button2, Button3})
            button->setEnabled(true);
        if (reply->error() == QNetworkReply::NoError) {
            if (showAnswer)
                Memo1->setPlainText(QString::fromUtf8(reply->readAll()));
            return;
        }
        // A timeout has its own text; when that is empty, the network library's error description
        // is shown instead.
        const QString timeout = WebClient::TimeoutText(reply);
        const QString reason = timeout.isEmpty() ? reply->errorString() : timeout;
        Form7->MyShow("WARNING", reply->url().toString() + "\n" + reason, 1);
    });
}

void TForm21::Button4Click()
{
    // A second click while the server runs does nothing. After a failed start it is not listening,
    // so the click tries again.
    if (IdHTTPServer1->Listening())
        return;
    if (const QString reason = IdHTTPServer1->Start(ServerPort); !reason.isEmpty())
        Memo3->appendPlainText(QStringLiteral("Server not started on port %1: %2").arg(ServerPort).arg(reason));
}

void TForm21::IdHTTPServer1Connect()
{
    Memo3->appendPlainText("Connect");
}

void TForm21::IdHTTPServer1CommandGet(QHttpServerResponder &responder)
{
    Memo3->appendPlainText("GET");
    // The charset is named because the text is converted to UTF-8.
    responder.write((Regional::LongTime(QTime::currentTime()) + " Antwort").toUtf8(), "text/html; charset=utf-8");
}

void TForm21::IdHTTPServer1CommandOther(QHttpServerResponder &responder)
{
    Memo3->appendPlainText("OTHER");
    responder.write(QHttpServerResponder::StatusCode::Ok);
}

void TForm21::IdHTTPServer1CreatePostStream()
{
    Memo3->appendPlainText("CREATE POST");
}

void TForm21::IdHTTPServer1DoneWithPostStream()
{
    Memo3->appendPlainText("DoneWithPostStream");
}

void TForm1::Button107Click()
{
    // An already open window may be minimised behind others, so showing it is followed by raising
    // and activating it.
    Form21->show();
    Form21->raise();
    Form21->activateWindow();
}
