#include "workbench/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "workbench/main_window.h"
#include "workbench/windows.h"

void CentreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void CentreOverMainWindow(QWidget *window)
{
    if (!Form1)
        return;
    const QRect main = Form1->geometry();
    window->move(int(std::lround(main.left() + main.width() / 2.0 - window->width() / 2.0)),
                 int(std::lround(main.top() + main.height() / 2.0 - window->height() / 2.0)));
}

QSize FirstStartSize(const QSize &designed, const QSize &minimum, const QRect &workArea)
{
    // Title bar and borders: the frame is not known before the window manager has framed the window.
    constexpr int FrameWidth = 16;
    constexpr int FrameHeight = 48;
    return designed.boundedTo(QSize(workArea.width() - FrameWidth, workArea.height() - FrameHeight))
        .expandedTo(minimum);
}
