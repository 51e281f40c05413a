// libFuzzer target: arbitrary bytes opened as a project file (OPEN PROJECT) and as a customer file (LOAD DATA FROM
// FILE), with the windows created offscreen as the program creates them.
//
// Property: whatever was read, the file the program then saves reads back the same: saved, opened and saved again,
// it gives the same bytes. The project's device list never holds more than 30 rows.
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "fuzz_application.h"
#include "fuzz_property.h"
#include "link/message_dialog.h"
#include "projects/project_expert_restore_page.h"
#include "workbench/main_window.h"
#include "workbench/open_file_dialog.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    CreateFuzzWindows();
    return 0;
}

namespace {

// The kind of file: what opens it, what saves it, its name.
struct FileKind
{
    void (TForm1::*Open)();
    void (TForm1::*Save)();
    const char *Suffix;
};

// Opens path, then saves into a fresh file; the saved bytes.
QByteArray OpenAndSave(const FileKind &kind, const QString &path, const QString &saved)
{
    QFile::remove(saved);
    Form1->OpenDialog1 = [path](const OpenFileRequest &) { return path; };
    Form1->SaveDialog1 = [saved](const SaveFileRequest &) { return saved; };
    (Form1->*kind.Open)();
    RequireProperty(Form1->RESTORE->ListBox6->count() <= 30, "at most 30 device rows");
    (Form1->*kind.Save)();
    return ReadFuzzFile(saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    // A note or question finds no one to answer: each is answered at once and forgotten.
    Form7->StopScript();
    Form7->ScriptAnswers({});
    const FileKind kinds[] = {{&TForm1::Button4Click, &TForm1::SaveProject, "ormix"},
                              {&TForm1::Button47Click, &TForm1::Button48Click, "cus"}};
    for (const FileKind &kind : kinds) {
        const QString input = folder.filePath(QStringLiteral("input.%1").arg(kind.Suffix));
        WriteFuzzFile(input, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        const QString first = folder.filePath(QStringLiteral("first.%1").arg(kind.Suffix));
        const QString second = folder.filePath(QStringLiteral("second.%1").arg(kind.Suffix));
        const QByteArray saved = OpenAndSave(kind, input, first);
        RequireProperty(OpenAndSave(kind, first, second) == saved, "a saved file reads back the same");
    }
    return 0;
}
