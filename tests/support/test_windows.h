#pragma once

#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>

#include "link/clock.h"

// A clock that only moves when a test advances it.
class ManualClock : public Clock
{
public:
    qint64 NowMs() const override { return Now; }
    void Advance(qint64 ms) { Now += ms; }

private:
    qint64 Now = 1000000;
};

// Creates all windows the way the program does, with the documents folder in a fresh temporary folder, the
// program folder at the source tree (its Dateien/ and Bilder/), scripted message answers, a manual clock, a
// desktop opener that only records, a 1920 x 1080 desktop for windows restored from the settings, the relay on a free
// port, and no time limit for a batch of received lines. Given a locale, it is the default before the windows are made,
// and the C locale is again once they are gone (also after a test that changed it on the way).
class TestWindows
{
public:
    explicit TestWindows(const std::optional<QLocale> &locale = std::nullopt);
    ~TestWindows();
    TestWindows(const TestWindows &) = delete;
    TestWindows &operator=(const TestWindows &) = delete;

    QString DocumentsDir() const { return Documents.path(); }
    ManualClock Time;
    // What the program asked the desktop to open; nothing real opens while the windows exist.
    QList<QUrl> Opened;

private:
    QTemporaryDir Documents;
    bool LocalePinned;
};
