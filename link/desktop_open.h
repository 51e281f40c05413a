#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Opens documents, folders, web pages and mail drafts with the desktop's own programs. Only file, http, https and
// mailto addresses are ever handed on: addresses come from settings files and servers, and any other scheme could
// start a program. Tests install an opener of their own, so that nothing real opens and they see what would.
namespace DesktopOpen {

using Opener = std::function<bool(const QUrl &url)>;

// False when the address has another scheme or the desktop could not open it.
bool Open(const QUrl &url);
// A local file or folder.
bool OpenPath(const QString &path);

// An empty opener restores the desktop's.
void Install(Opener opener);

} // namespace DesktopOpen
