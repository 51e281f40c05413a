#include "fuzz_application.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sanitizer/lsan_interface.h>

#include "fuzz_property.h"
#include "workbench/windows.h"

void StartFuzzApplication(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Temporary files in memory where the system keeps a folder there: a run writes many small files, and each
    // would otherwise wait for the disk.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    static QTemporaryDir documents;
    qputenv("VELANTOR_DOCUMENTS", documents.path().toUtf8());
    new QApplication(*argc, *argv);
}

// The application and its windows live until libFuzzer ends the run with exit(), and with them what Qt allocates while
// the windows are made: its font caches, kept where the leak check at the end finds no reference to them. Those are no
// leak; what a later input allocates and loses still is.
void CreateFuzzWindows()
{
    const __lsan::ScopedDisabler keptForTheRun;
    CreateWindows();
}

void WriteFuzzFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    RequireProperty(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
                    "the input is written to its file");
}

QByteArray ReadFuzzFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
