#include <QTest>
#include <QWidget>
#include <memory>

#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "test_files.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

namespace {

// A work area with a panel along the top of the screen.
const QRect WorkArea(0, 32, 1920, 1048);

// The three windows whose bounds the settings keep, each with its section and keys.
enum class Window { Main, Chart, Console };

struct WindowUnderTest
{
    QStringList Section; // the lines before the bounds
    BoundsKeys Keys;
    // Opens the window as the program does, which restores its bounds from the user's settings.
    void (*Open)();
    QWidget *Shown;
};

WindowUnderTest Of(Window window)
{
    switch (window) {
    case Window::Main:
        return {{"[PrgFenster]"}, {"PrgFenster", "left", "top", "width", "height"}, [] { Form1->show(); }, Form1};
    case Window::Chart:
        return {{"[Chart]", "dummy=1"},
                {"Chart", "FensterLeft", "FensterTop", "FensterWidth", "FensterHeight"},
                [] { Form16->show(); },
                Form16};
    case Window::Console:
        return {{"[DebugIntern]"},
                {"DebugIntern", "FormLeft", "FormTop", "FormWidth", "FormHeight"},
                [] { Form1->Button108Click(); },
                Form19};
    }
    return {};
}

QString UserCopy()
{
    return Form1->InternDir + "registration.ini";
}

void StoreBounds(Window window, const StoredBounds &bounds)
{
    const WindowUnderTest tested = Of(window);
    QStringList lines = tested.Section;
    const BoundsKeys &keys = tested.Keys;
    lines << QString("%1=%2").arg(keys.Left).arg(bounds.Left) << QString("%1=%2").arg(keys.Top).arg(bounds.Top)
          << QString("%1=%2").arg(keys.Width).arg(bounds.Width) << QString("%1=%2").arg(keys.Height).arg(bounds.Height);
    WriteIni(UserCopy(), lines);
}

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(StoredBounds)

// Every window restored from the settings goes through one rule: it comes back where it was left, and whatever the
// file holds, it lies on the screen's work area and is never larger than the screen.
class WindowBoundsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWindows> Windows;

    // A new start of the program, on the work area above.
    void NewStart()
    {
        if (!Windows) {
            Windows = std::make_unique<TestWindows>();
        } else {
            DestroyWindows();
            CreateWindows();
            Form7->ScriptAnswers({});
        }
        Form1->DesktopGeometry = [] { return WorkArea; };
    }

    static bool CentredOnWorkArea(const QWidget *window)
    {
        const QPoint offset = window->frameGeometry().center() - WorkArea.center();
        return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1 && WorkArea.contains(window->frameGeometry());
    }

private slots:
    void init() { NewStart(); }
    void cleanup() { Windows.reset(); }

    void rule_data()
    {
        QTest::addColumn<StoredBounds>("stored");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("taken"); // null: not taken
        QTest::newRow("on the work area") << StoredBounds{100, 40, 1200, 800} << QSize() << QRect(100, 40, 1200, 800);
        QTest::newRow("touching the right edge") << StoredBounds{720, 40, 1200, 800} << QSize() << QRect();
        QTest::newRow("under the panel") << StoredBounds{100, 31, 1200, 800} << QSize() << QRect();
        QTest::newRow("left of it") << StoredBounds{-1, 40, 1200, 800} << QSize() << QRect();
        QTest::newRow("below it") << StoredBounds{100, 300, 1200, 800} << QSize() << QRect();
        QTest::newRow("no width") << StoredBounds{100, 40, 0, 800} << QSize() << QRect();
        QTest::newRow("left at the integer limit") << StoredBounds{2147483000, 40, 2000, 800} << QSize() << QRect();
        QTest::newRow("width at the integer limit") << StoredBounds{100, 40, 2147483647, 800} << QSize() << QRect();
        QTest::newRow("lowest integers") << StoredBounds{-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647}
                                         << QSize() << QRect();
        QTest::newRow("small, grown to the minimum")
            << StoredBounds{100, 40, 300, 200} << QSize(900, 600) << QRect(100, 40, 900, 600);
        QTest::newRow("minimum no longer fits") << StoredBounds{1500, 40, 300, 200} << QSize(900, 600) << QRect();
    }
    void rule()
    {
        QFETCH(StoredBounds, stored);
        QFETCH(QSize, minimum);
        QFETCH(QRect, taken);
        const std::optional<QRect> bounds = BoundsOnWorkArea(stored, minimum, WorkArea);
        QCOMPARE(bounds.value_or(QRect()), taken);
    }

    void storedBoundsPerWindow_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<StoredBounds>("stored");
        QTest::addColumn<bool>("taken"); // else centred on the work area with a size that fits

        struct Case
        {
            const char *Name;
            StoredBounds Stored;
            bool Main, Chart, Console;
        };
        const Case cases[] = {
            {"on the work area", {100, 60, 1000, 720}, true, true, true},
            {"integer limit", {2147483000, 60, 2000, 720}, false, false, false},
            {"integer limit below", {100, 2147483647, 1000, 2147483647}, false, false, false},
            {"huge", {0, 32, 40000, 40000}, false, false, false},
            {"negative", {-200, -100, 1000, 720}, false, false, false},
            {"off-screen", {3000, 200, 1000, 720}, false, false, false},
            // Grown to their minimum sizes, the main window and the chart fit at the first place, not at the second;
            // the console takes a smaller stored size as it stands.
            {"small", {100, 60, 300, 200}, true, true, true},
            {"small near the corner", {1600, 800, 300, 200}, false, false, true},
        };
        for (const Case &one : cases) {
            QTest::addRow("main window, %s", one.Name) << Window::Main << one.Stored << one.Main;
            QTest::addRow("chart, %s", one.Name) << Window::Chart << one.Stored << one.Chart;
            QTest::addRow("console, %s", one.Name) << Window::Console << one.Stored << one.Console;
        }
    }
    void storedBoundsPerWindow()
    {
        QFETCH(Window, window);
        QFETCH(StoredBounds, stored);
        QFETCH(bool, taken);
        StoreBounds(window, stored);
        const WindowUnderTest tested = Of(window);
        tested.Open();
        const QWidget *shown = tested.Shown;
        if (taken) {
            const QSize size = QSize(int(stored.Width), int(stored.Height)).expandedTo(shown->minimumSize());
            QCOMPARE(shown->geometry(), QRect(QPoint(int(stored.Left), int(stored.Top)), size));
        } else {
            QVERIFY2(
                CentredOnWorkArea(shown),
                qPrintable(
                    QString("%1,%2 %3x%4").arg(shown->x()).arg(shown->y()).arg(shown->width()).arg(shown->height())));
        }
    }

    // A window whose bounds are not taken is centred on the work area; one as large as the work area fills it
    // exactly, also on a screen left of or above the primary one.
    void centredWindowStaysOnTheWorkArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("primary screen") << QRect(0, 32, 1366, 736);
        QTest::newRow("screen left of it, odd size") << QRect(-1367, 0, 1367, 767);
        QTest::newRow("screen above it") << QRect(0, -31740, 1920, 66);
    }
    void centredWindowStaysOnTheWorkArea()
    {
        QFETCH(QRect, area);
        QWidget window;
        window.setMinimumSize(area.size());
        PlaceOnWorkArea(&window, std::nullopt, area);
        QCOMPARE(window.geometry(), area);
    }

    // Three starts, each opening and closing the window (the frame of the offscreen platform is 2 px wide all round):
    // the window comes back where it was left each time.
    void roundTripOverThreeStarts_data()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("main window") << Window::Main;
        QTest::newRow("chart") << Window::Chart;
        QTest::newRow("console") << Window::Console;
    }
    void roundTripOverThreeStarts()
    {
        QFETCH(Window, window);
        const QRect left(120, 80, 1000, 720);
        StoreBounds(window, {left.x(), left.y(), left.width(), left.height()});
        for (int start = 1; start <= 3; ++start) {
            const WindowUnderTest tested = Of(window);
            tested.Open();
            QWidget *shown = tested.Shown;
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            QVERIFY(shown->frameGeometry() != shown->geometry());
            QCOMPARE(shown->geometry(), left);
            if (window != Window::Main)
                shown->close();
            NewStart();
            const IniFile stored(UserCopy());
            QCOMPARE(ReadBounds(stored, tested.Keys, {}).Top, qint64(left.y()));
        }
    }

    // A stored size below the console's limits is taken as it stands and kept; the limits stop only the person's
    // dragging, down to that size.
    void consoleKeepsAStoredSmallSize_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("500 high") << QSize(950, 500) << QSize(800, 500);
        QTest::newRow("both below") << QSize(600, 400) << QSize(600, 400);
        QTest::newRow("above the limits") << QSize(1000, 800) << QSize(800, 700);
    }
    void consoleKeepsAStoredSmallSize()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, minimum);
        StoreBounds(Window::Console, {40, 40, stored.width(), stored.height()});
        Form1->Button108Click();
        QCOMPARE(Form19->size(), stored);
        QCOMPARE(Form19->minimumSize(), minimum);
        Form19->resize(100, 100);
        QCOMPARE(Form19->size(), minimum);
        Form19->resize(stored);
        Form19->close();
        const IniFile saved(UserCopy());
        QCOMPARE(saved.ReadInteger("DebugIntern", "FormWidth", 0), stored.width());
        QCOMPARE(saved.ReadInteger("DebugIntern", "FormHeight", 0), stored.height());
    }
};

QTEST_MAIN(WindowBoundsTest)
#include "window_bounds_test.moc"
