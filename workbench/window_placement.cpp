#include "workbench/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "link/ini_file.h"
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

StoredBounds ReadBounds(const IniFile &ini, const BoundsKeys &keys, const StoredBounds &defaults)
{
    return {ini.ReadInteger(keys.Section, keys.Left, int(defaults.Left)),
            ini.ReadInteger(keys.Section, keys.Top, int(defaults.Top)),
            ini.ReadInteger(keys.Section, keys.Width, int(defaults.Width)),
            ini.ReadInteger(keys.Section, keys.Height, int(defaults.Height))};
}

void WriteBounds(IniFile &ini, const BoundsKeys &keys, const QWidget *window)
{
    const QRect inside = window->geometry();
    ini.WriteInteger(keys.Section, keys.Left, inside.x());
    ini.WriteInteger(keys.Section, keys.Top, inside.y());
    ini.WriteInteger(keys.Section, keys.Width, inside.width());
    ini.WriteInteger(keys.Section, keys.Height, inside.height());
}

std::optional<QRect> BoundsOnWorkArea(const StoredBounds &bounds, const QSize &minimum, const QRect &workArea)
{
    if (bounds.Width <= 0 || bounds.Height <= 0)
        return std::nullopt;
    const qint64 width = std::max<qint64>(bounds.Width, minimum.width());
    const qint64 height = std::max<qint64>(bounds.Height, minimum.height());
    // Every sum is taken in 64 bits, so no stored number can wrap around into the work area.
    const qint64 areaLeft = workArea.left();
    const qint64 areaTop = workArea.top();
    if (bounds.Left < areaLeft || bounds.Top < areaTop || bounds.Left + width >= areaLeft + workArea.width() ||
        bounds.Top + height >= areaTop + workArea.height())
        return std::nullopt;
    return QRect(int(bounds.Left), int(bounds.Top), int(width), int(height));
}

void PlaceOnWorkArea(QWidget *window, const std::optional<QRect> &bounds, const QRect &workArea)
{
    if (bounds) {
        window->setGeometry(*bounds);
        return;
    }
    window->resize(FirstStartSize(window->size(), window->minimumSize(), workArea));
    // Centred from the edges: QRect::center() rounds towards zero, which puts a window as large as a work area left
    // of or above the primary screen (negative coordinates) one pixel off it.
    const QRect frame = window->frameGeometry();
    const QPoint centred(workArea.left() + (workArea.width() - frame.width()) / 2,
                         workArea.top() + (workArea.height() - frame.height()) / 2);
    window->move(window->pos() + centred - frame.topLeft());
}

void RestoreBounds(QWidget *window, const StoredBounds &bounds, const QRect &workArea)
{
    PlaceOnWorkArea(window, BoundsOnWorkArea(bounds, window->minimumSize(), workArea), workArea);
}
