#include "test_windows.h"

#include <QTcpServer>

#include "link/desktop_open.h"
#include "link/message_dialog.h"
#include "link/relay_server_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

quint16 FreeLocalPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

TestWindows::TestWindows(const std::optional<QLocale> &locale)
    : LocalePinned(locale.has_value())
{
    if (locale)
        QLocale::setDefault(*locale);
    qputenv("VELANTOR_DOCUMENTS", Documents.path().toUtf8());
    const QByteArray source = qgetenv("WORKBENCH_SOURCE_DIR");
    if (!source.isEmpty())
        qputenv("VELANTOR_PROGRAM_DIR", source);
    Clock::Install(&Time);
    DesktopOpen::Install([this](const QUrl &url) {
        Opened.append(url);
        return true;
    });
    CreateWindows();
    Form7->ScriptAnswers({});
    // Windows restored from the settings are placed on a desktop of a common size, not on the small offscreen one.
    Form1->DesktopGeometry = [] { return QRect(0, 0, 1920, 1080); };
    // Tests run side by side: none may take the relay's real port.
    Form18->RelayPort = FreeLocalPort();
    // A sanitized build on a busy machine may need more than a tick's share for a few lines; tests that look at
    // what one batch delivers must not depend on that. The flood test sets the program's own limit.
    Form1->ReceiveBudgetMs = 60000;
}

TestWindows::~TestWindows()
{
    DestroyWindows();
    Clock::Install(nullptr);
    DesktopOpen::Install(nullptr);
    if (LocalePinned)
        QLocale::setDefault(QLocale::c());
}
