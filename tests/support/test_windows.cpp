#include "test_windows.h"

#include "link/message_dialog.h"
#include "workbench/windows.h"

TestWindows::TestWindows()
{
    qputenv("VELANTOR_DOCUMENTS", Documents.path().toUtf8());
    const QByteArray source = qgetenv("WORKBENCH_SOURCE_DIR");
    if (!source.isEmpty())
        qputenv("VELANTOR_PROGRAM_DIR", source);
    Clock::Install(&Time);
    CreateWindows();
    Form7->ScriptAnswers({});
}

TestWindows::~TestWindows()
{
    DestroyWindows();
    Clock::Install(nullptr);
}
