/*
 * Checks an address's scheme, then hands it to the installed opener or, with none installed, to
 * QDesktopServices.
 */
#include "link/desktop_open.h"

#include <QDesktopServices>
#include <QDir>

namespace {

DesktopOpen::Opener &InstalledOpener()
{
    static DesktopOpen::Opener opener;
    return opener;
}

bool Allowed(const QUrl &url)
{
    static const QStringList schemes{QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("mailto")};
    return url.isValid() && schemes.contains(url.scheme().toLower());
}

} // namespace

bool DesktopOpen::Open(const QUrl &url)
{
    if (!Allowed(url))
        return false;
    const Opener &opener = InstalledOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

bool DesktopOpen::OpenPath(const QString &path)
{
    // A relative path is resolved against the current directory first; the resulting file address
    // passes the same check as any other.
    return Open(QUrl::fromLocalFile(QDir(path).absolutePath()));
}

void DesktopOpen::Install(Opener opener)
{
    InstalledOpener() = std::move(opener);
}
