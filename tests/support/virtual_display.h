#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// An X display of its own for a program under test, as on a desktop: Xvfb, on a display number it finds free itself,
// reached only through this machine's local sockets. It ends with this object.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // ":N"; empty when Xvfb did not start.
    QString Name() const { return Display; }
    // A program started with this environment shows its windows here, through Qt's X11 platform.
    void AddTo(QProcessEnvironment &environment) const;
    // Ends the X server, as at the end of a desktop session under a display manager.
    void End();

private:
    QProcess Server;
    QString Display;
};
