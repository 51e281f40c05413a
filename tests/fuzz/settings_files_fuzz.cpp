// libFuzzer target: arbitrary bytes as every settings file the program reads at start-up (texte.ini, link.ini and
// registration.ini of Dateien/, Installateur.inst and the user's registration.ini of the documents folder) and as
// accounts.ini, read the way the program reads them, with the windows created offscreen.
#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "fuzz_application.h"
#include "link/message_dialog.h"
#include "services/service_accounts.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    CreateFuzzWindows();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir program;
    static QTemporaryDir documents;
    const QString files = program.filePath(QStringLiteral("Dateien/"));
    QDir().mkpath(files);
    Form1->ProgramDir = program.path() + u'/';
    Form1->InternDir = documents.path() + u'/';
    Form7->StopScript();
    Form7->ScriptAnswers({});

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &path :
         {files + "texte.ini", files + "link.ini", files + "registration.ini", Form1->InternDir + "Installateur.inst",
          Form1->InternDir + "registration.ini", ServiceAccounts::FilePath(Form1->InternDir)})
        WriteFuzzFile(path, bytes);
    Form1->FormShow();
    ServiceAccounts::Load(Form1->InternDir);
    return 0;
}
