#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

#include "link/windows1252.h"

// The bytes of a file; empty when there is none.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes of a file; "<missing>" when there is none, so that a comparison tells it from an empty file.
inline QByteArray FileBytesOrMissing(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Bytes of no pattern, so that a file that arrives shifted, cut or mixed with another never compares equal.
inline QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->generate());
    return bytes;
}

// Writes the file afresh, its folder made first; a file that cannot be written fails the test.
inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Lines as the program's ini files hold them: Windows-1252 with CR LF ends.
inline QByteArray IniBytes(const QStringList &lines)
{
    return toWindows1252(lines.join("\r\n") + "\r\n");
}

inline void WriteIni(const QString &path, const QStringList &lines)
{
    WriteBytes(path, IniBytes(lines));
}
