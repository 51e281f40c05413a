#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two connected pseudo-terminals made by socat, so that serial code is tested without hardware. Both ends are
// raw: the control bytes of the boot-loader exchange pass unchanged.
class PtyPair
{
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    // False when socat cannot be started or does not make both terminals within a few seconds.
    bool Open();
    // Ends socat: whoever holds an end finds its device gone.
    void Close();

    QString First() const { return Dir.filePath(QStringLiteral("first")); }
    QString Second() const { return Dir.filePath(QStringLiteral("second")); }

private:
    QTemporaryDir Dir;
    QProcess Socat;
};
