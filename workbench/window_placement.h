#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>
#include <optional>

class IniFile;
class QSize;
class QWidget;

// Places a window centred in the primary screen's work area.
void CentreOnScreen(QWidget *window);

// Places a window centred over the main window: left = main left + main width / 2 - own width / 2 (rounded), top
// likewise with the heights.
void CentreOverMainWindow(QWidget *window);

// The main window's size at a start without saved bounds, and any window's size where saved bounds are not taken:
// the designed size, made smaller where the screen's work area (less room for the frame the window manager adds)
// cannot hold it, never below the minimum. A 1366 x 768 laptop would otherwise show the bottom row of every page
// below the screen's edge.
QSize FirstStartSize(const QSize &designed, const QSize &minimum, const QRect &workArea);

// ---- windows restored from the settings
// Every window whose bounds are kept in the settings stores and restores them through the rule below, so that it
// comes back where it was left and always on the screen.

// A window's bounds as the settings hold them: its inside, without the frame the window manager adds. The frame's
// size is not known before the window is framed, so a stored frame position would bring the window back a title bar
// higher at every start. A hand-edited file may hold any whole numbers, so they are added in 64 bits.
struct StoredBounds
{
    qint64 Left = 0;
    qint64 Top = 0;
    qint64 Width = 0;
    qint64 Height = 0;
};

// Where a window keeps its bounds: the section and the four keys.
struct BoundsKeys
{
    QString Section;
    const char *Left;
    const char *Top;
    const char *Width;
    const char *Height;
};

StoredBounds ReadBounds(const IniFile &ini, const BoundsKeys &keys, const StoredBounds &defaults);
void WriteBounds(IniFile &ini, const BoundsKeys &keys, const QWidget *window);

// The stored bounds, the size grown to the window's minimum, when they lie on the work area: the window begins
// neither left of nor above it and ends before its right and bottom edges. Nothing for bounds without a width or
// height.
std::optional<QRect> BoundsOnWorkArea(const StoredBounds &bounds, const QSize &minimum, const QRect &workArea);

// Gives the window the bounds when there are any; otherwise it keeps its size, made to fit the work area, and is
// centred on it.
void PlaceOnWorkArea(QWidget *window, const std::optional<QRect> &bounds, const QRect &workArea);

// Both steps with the window's own minimum size.
void RestoreBounds(QWidget *window, const StoredBounds &bounds, const QRect &workArea);
