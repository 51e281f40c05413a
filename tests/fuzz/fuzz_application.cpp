#include "fuzz_application.h"

#include <QApplication>
#include <QTemporaryDir>

void StartFuzzApplication(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir documents;
    qputenv("VELANTOR_DOCUMENTS", documents.path().toUtf8());
    new QApplication(*argc, *argv);
}
