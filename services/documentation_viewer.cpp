#include "services/documentation_viewer.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkReply>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QUrl>
#include <QVBoxLayout>

#include "link/shapes.h"
#include "link/web_client.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

// A server may answer an address it does not know with a page of its own: only a PDF counts as the document.
bool LooksLikePdf(const QByteArray &bytes)
{
    return bytes.left(1024).contains("%PDF-");
}

// The document to show, loaded beside the one shown; null when it cannot be read, so the viewer keeps what it
// showed.
template <typename Load> QPdfDocument *LoadDocument(QObject *owner, Load load)
{
    auto *document = new QPdfDocument(owner);
    load(document);
    if (document->status() == QPdfDocument::Status::Ready && document->pageCount() > 0)
        return document;
    delete document;
    return nullptr;
}

} // namespace

DocumentationViewer::DocumentationViewer(const char *objectName, const QString &caption, const Source &source)
    : SecondaryWindow(objectName, caption, QSize(434, 320))
    , Document(new QPdfDocument(this))
    , View(new QPdfView(this))
    , Where(source)
    , Client(new WebClient(this))
{
    setWindowFlag(Qt::FramelessWindowHint);
    View->setObjectName("View");
    View->setPageMode(QPdfView::PageMode::MultiPage);
    View->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    View->setDocument(Document);
    // The pages are drawn on the window's thread: this Qt version never frees the view's drawing thread, and the
    // documents are small enough to draw at once.
    for (QPdfPageRenderer *renderer : View->findChildren<QPdfPageRenderer *>())
        renderer->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(View);
}

bool DocumentationViewer::English() const
{
    return Form1->ComboBox3->currentText().contains("ENGLISH");
}

QString DocumentationViewer::Address(bool withX) const
{
    const QString address = Form1->*(English() ? Where.EnglishUrl : Where.GermanUrl);
    return withX ? address + "X" : address;
}

// A part of the page from now on: it is hidden and shown with its page and takes the area's size, less the margins.
void DocumentationViewer::Place()
{
    Rectangle *area = Where.Area();
    if (parentWidget() == area)
        return;
    auto *layout = area->layout() ? area->layout() : new QVBoxLayout(area);
    layout->setContentsMargins(Where.Inset, 0, 0, Where.Shorten);
    setParent(area);
    layout->addWidget(this);
}

void DocumentationViewer::Open(const QString &url)
{
    if (const QString language = Form1->ComboBox3->currentText(); language != ViewerLanguage) {
        ViewerLanguage = language;
        ViewerState = 0;
    }
    show();
    // Online with the local document shown there is nothing more to do.
    if (Form1->Text94->text() == "ONLINE" && ViewerState == 2)
        return;
    Where.Status()->setText("LOADING...");
    if (Form1->Text94->text() != "ONLINE")
        LoadOfflineVersion();
    else
        Fetch(url);
}

void DocumentationViewer::WebBrowser1NavigateError()
{
    if (ViewerState == 1) {
        LoadOfflineVersion();
    } else if (ViewerState == 0) {
        // The state moves on first: a plain address that fails at once then goes on to the local document.
        ViewerState = 1;
        Open(Address(false));
    }
}

void DocumentationViewer::LoadOfflineVersion()
{
    const QString path = Form1->ProgramDir + "Dateien/" + (English() ? Where.EnglishFile : Where.GermanFile);
    QLabel *status = Where.Status();
    if (!QFileInfo(path).isFile()) {
        status->setText("FILE \"" + path + "\" NOT FOUND");
        return;
    }
    QPdfDocument *local = LoadDocument(this, [&path](QPdfDocument *document) { document->load(path); });
    if (!local) {
        status->setText("FILE \"" + path + "\" CANNOT BE READ");
        return;
    }
    View->setDocument(local);
    delete Document;
    Document = local;
    Shown = path;
    status->setText("OFFLINEVERSION");
    ViewerState = 2;
}

// The answer arrives later, so the window goes on meanwhile; a newer request replaces the one under way.
void DocumentationViewer::Fetch(const QString &url)
{
    if (Pending) {
        Pending->disconnect(this);
        Pending->abort();
        Pending->deleteLater();
    }
    const QUrl address(url);
    if (!IsWebAddress(address)) {
        WebBrowser1NavigateError();
        return;
    }
    // The main window's web client settings, but redirections are followed as a browser would.
    const WebClient *settings = Form1->IdHTTP2;
    Client->ConnectTimeoutMs = settings->ConnectTimeoutMs;
    Client->ReadTimeoutMs = settings->ReadTimeoutMs;
    Client->UserAgent = settings->UserAgent;
    Client->RedirectMaximum = settings->RedirectMaximum;
    Client->HandleRedirects = true;
    QNetworkReply *reply = Client->Get(address);
    Pending = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Answered(reply); });
}

void DocumentationViewer::Answered(QNetworkReply *reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    QPdfDocument *online = nullptr;
    if (reply->error() == QNetworkReply::NoError && status == 200 && LooksLikePdf(bytes)) {
        online = LoadDocument(this, [&bytes](QPdfDocument *document) {
            auto *buffer = new QBuffer(document);
            buffer->setData(bytes);
            buffer->open(QIODevice::ReadOnly);
            document->load(buffer);
        });
    }
    if (!online) {
        WebBrowser1NavigateError();
        return;
    }
    View->setDocument(online);
    delete Document;
    Document = online;
    Shown = reply->url().toString();
    Where.Status()->setText("ONLINEVERSION");
}
