#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include "link/desktop_open.h"
#include "link/message_dialog.h"
#include "link/regional.h"
#include "link/windows1252.h"
#include "recording/debug_console_window.h"
#include "recording/record_file.h"
#include "workbench/main_window.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

// The console's record: a CSV file of the received lines, the separation lines and the commands the console sent,
// each with the date and time it was written. The file is opened for each line and never held open.

namespace {

const QByteArray RecordHeader = QByteArrayLiteral("Datum;Uhrzeit;Daten;\r\n");

QByteArray RecordLine(const QString &text)
{
    const QString date = Regional::ShortDate(QDate::currentDate());
    const QString time = Regional::LongTime(QTime::currentTime());
    return toWindows1252(date + u';' + time + u';' + text + u';') + "\r\n";
}

} // namespace

void TForm19::CheckBox16Change()
{
    if (!CheckBox16->isChecked()) {
        DebugRecordEnabled = 0;
        return;
    }
    SaveFileRequest request{QStringLiteral("Dateiname eingeben:"), QStringLiteral("csv-Datei (*.csv)"),
                            QStringLiteral("csv"), Form1->DataDir,
                            DatedFileName(QStringLiteral("DebugIntern_"), QDateTime::currentDateTime())};
    // An existing file is appended to, not replaced.
    request.AskOverwrite = false;
    const QString path = Form1->SaveDialog1(request);
    if (path.isEmpty()) {
        DebugRecordEnabled = 0;
        CheckBox16->setChecked(false);
        return;
    }
    DebugRecordFileName = path;
    DebugRecordEnabled = 1;
    RecordFailureShown = false;
}

// A new or empty file starts with the header line; header and line are written together.
void TForm19::ProcDatensatzAnlegen(const QString &text)
{
    QString error;
    if (RecordFile::Append(DebugRecordFileName, RecordHeader, RecordLine(text), &error)) {
        RecordFailureShown = false;
        return;
    }
    ShowRecordFailure(error);
}

// Lines keep coming while the record cannot be written: the message comes once for a run of failed lines, and after
// the line that failed, so the receive path and the scheduler are not held up by it. A line written again ends the
// run, so a later failure is told again, but only once the note before has been answered: failures that alternate
// with written lines would otherwise stack one waiting note on the other.
void TForm19::ShowRecordFailure(const QString &reason)
{
    if (RecordFailureShown || RecordNoteOpen)
        return;
    RecordFailureShown = true;
    RecordNoteOpen = true;
    const QString text = QStringLiteral("THE COMMANDMESSAGES COULD NOT BE WRITTEN TO THE FILE:\n%1\n%2")
                             .arg(QDir::toNativeSeparators(DebugRecordFileName), reason);
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            Form7->MyShow(QStringLiteral("INFORMATION"), text, TForm7::AnswerOk);
            RecordNoteOpen = false;
        },
        Qt::QueuedConnection);
}

// The record's folder when the record exists, else the chart records' folder, else the documents folder.
void TForm19::Button6Click()
{
    const QFileInfo record(DebugRecordFileName);
    QString folder = Form1->DataDir;
    if (!DebugRecordFileName.isEmpty() && record.isFile())
        folder = record.absolutePath();
    else if (!Form1->ChartDataDir.isEmpty() && QFileInfo(Form1->ChartDataDir).isDir())
        folder = Form1->ChartDataDir;
    if (!DesktopOpen::OpenPath(folder))
        Form7->MyShow(QStringLiteral("INFORMATION"),
                      QStringLiteral("THE FOLDER COULD NOT BE OPENED:\n%1").arg(QDir::toNativeSeparators(folder)),
                      TForm7::AnswerOk);
}
