#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QTimer>

#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "workbench/main_window.h"
#include "workbench/waiting_windows.h"
#include "workbench/windows.h"

namespace {

// How often the wait for the upload's end looks whether it has come.
constexpr int UploadEndCheckMs = 50;

} // namespace

// The session may end the program without a close: what the close keeps is kept now, before anything waits, so that
// a display that goes meanwhile loses nothing. The session waits for the save, so its failures are told on standard
// error; a checkpoint or a logout that is cancelled leaves the program as it was, and a later close tells its own
// failure in a note.
void TForm1::CommitSessionData(QSessionManager &manager)
{
    {
        const QScopedValueRollback unattended(UnattendedExit, true);
        Form16->MyClose();
        Form19->MyClose();
        if (const QString reason = WriteUserSettings(); !reason.isEmpty())
            TellSettingsNotSaved(reason);
    }
    if (UploadUnderWay())
        HoldAnswerForUpload(manager);
}

// A logout's end follows the answer, and an upload cut by it leaves the controller without a whole firmware. While the
// program interacts, the session manager waits for it as long as it takes, so the answer waits for the upload, which
// goes on meanwhile, the window with it. A save that allows no interaction (a checkpoint) ends nothing and is answered
// at once; a Die after it still waits for the upload.
void TForm1::HoldAnswerForUpload(QSessionManager &manager)
{
    // Windows that waited for an answer before: their loops lie below this one and hold nothing of it.
    const QPointer<QWidget> below = QApplication::activeModalWidget();
    QEventLoop loop;
    QTimer check;
    connect(&check, &QTimer::timeout, &loop, [&] {
        if (UploadUnderWay())
            return;
        // A window opened meanwhile runs its own loop above this one (or above the wait for the turn to interact),
        // which returns only once that window has closed, and nobody may be there to answer it. Its caller may go on
        // with more of the upload (a start that waited for the closed note's tick), so the next look decides.
        if (CloseWaitingWindows(below))
            return;
        check.stop();
        loop.quit();
    });
    check.start(UploadEndCheckMs);
    if (!manager.allowsInteraction())
        return;
    if (check.isActive())
        loop.exec();
    manager.release();
}
