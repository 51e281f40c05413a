// libFuzzer target: window bounds as a hand-edited settings file may hold them (any whole numbers), a minimum size
// and a work area of any place and size, through the rule by which every window restored from the settings is
// placed. Work areas are at least 64 px each way, windows at least 1 px.
//
// Properties: stored bounds are taken only when they lie on the work area, at least the minimum in size; a window
// whose bounds are not taken keeps a size that fits the work area (when its minimum does) and lies on it.
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_application.h"
#include "fuzz_property.h"
#include "workbench/window_placement.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    return 0;
}

namespace {

// The input read from its front, so that a seed is the fields in order, little-endian; missing bytes read 0.
class Fields
{
public:
    Fields(const uint8_t *data, size_t size)
        : Data(data)
        , Left(size)
    {}
    template <typename T> T Next()
    {
        T value{};
        const size_t taken = std::min(sizeof value, Left);
        std::memcpy(&value, Data, taken);
        Data += taken;
        Left -= taken;
        return value;
    }

private:
    const uint8_t *Data;
    size_t Left;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fields input(data, size);
    StoredBounds stored;
    for (qint64 *value : {&stored.Left, &stored.Top, &stored.Width, &stored.Height})
        *value = input.Next<qint32>();
    // One field per statement: the order in which a call's arguments are read is not fixed.
    const int areaLeft = input.Next<qint16>();
    const int areaTop = input.Next<qint16>();
    const int areaWidth = 64 + input.Next<quint16>() % 8129;
    const int areaHeight = 64 + input.Next<quint16>() % 8129;
    const int minimumWidth = input.Next<quint16>() % 4097;
    const int minimumHeight = input.Next<quint16>() % 4097;
    const int designedWidth = 1 + input.Next<quint16>() % 8192;
    const int designedHeight = 1 + input.Next<quint16>() % 8192;
    const QRect workArea(areaLeft, areaTop, areaWidth, areaHeight);
    const QSize minimum(minimumWidth, minimumHeight);
    const QSize designed(designedWidth, designedHeight);

    const std::optional<QRect> bounds = BoundsOnWorkArea(stored, minimum, workArea);
    if (bounds) {
        RequireProperty(workArea.contains(*bounds), "bounds off the work area were taken");
        RequireProperty(bounds->width() >= minimum.width() && bounds->height() >= minimum.height(),
                        "bounds below the minimum were taken");
        RequireProperty(bounds->topLeft() == QPoint(int(stored.Left), int(stored.Top)), "the stored place was moved");
    }

    QWidget window;
    window.setMinimumSize(minimum);
    window.resize(designed);
    PlaceOnWorkArea(&window, bounds, workArea);
    if (bounds)
        RequireProperty(window.geometry() == *bounds, "the window did not take the bounds");
    else if (minimum.width() <= workArea.width() && minimum.height() <= workArea.height())
        RequireProperty(workArea.contains(window.frameGeometry()),
                        "a window whose bounds were not taken lies off the work area");
    return 0;
}
