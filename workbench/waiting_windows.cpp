#include "workbench/waiting_windows.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>
#include <optional>
#include <utility>

#include "link/message_dialog.h"

namespace {

// A note or question waiting: its caption and text; nothing for other windows.
std::optional<std::pair<QString, QString>> NoteShown(const QWidget &window)
{
    if (const auto *note = qobject_cast<const TForm7 *>(&window))
        return std::pair{note->windowTitle(), note->Text133->text()};
    if (const auto *box = qobject_cast<const QMessageBox *>(&window))
        return std::pair{box->windowTitle(), box->text()};
    return std::nullopt;
}

// A closed window that stays is one that refused: it is left, lest the loop try it for ever.
bool Close(const QPointer<QWidget> &window)
{
    window->close();
    return !window || !window->isVisible();
}

} // namespace

void TellUnread(const QString &caption, const QString &text)
{
    QString line = caption + QStringLiteral(": ") + text + u'\n';
    std::fputs(qPrintable(line.remove(u'\r')), stderr);
}

bool CloseWaitingWindows(const QWidget *below)
{
    bool closed = false;
    // A context menu runs an event loop of its own as well.
    while (const QPointer<QWidget> popup = QApplication::activePopupWidget()) {
        closed = true;
        if (!Close(popup))
            break;
    }
    for (QPointer<QWidget> modal = QApplication::activeModalWidget(); modal && modal != below;
         modal = QApplication::activeModalWidget()) {
        closed = true;
        const auto note = NoteShown(*modal);
        if (!Close(modal))
            break;
        if (note)
            TellUnread(note->first, note->second);
    }
    return closed;
}
