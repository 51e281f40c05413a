#include <QCheckBox>
#include <QLineEdit>

#include "link/message_dialog.h"
#include "projects/factory_page.h"
#include "projects/serial_number_file.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

void Inform(const QString &text)
{
    Form7->MyShow("INFORMATION", text, TForm7::AnswerOk);
}

QString OldAndNew(int last, int serial)
{
    return QStringLiteral("Alte Seriennr.: %1 - Neue Seriennr.: %2").arg(last).arg(serial);
}

} // namespace

void TForm1::SeriennummerSpeichern(int serialNo)
{
    FactoryPage *page = TabItem18;
    const QString articleNo = ArticleNoOfEntry(page->WriteColumn().ArticleEntry);
    const SerialNumberFile file(SerialNumberFilePath);
    bool aboveNextConfirmed = false;
    for (;;) {
        const SerialNumberFile::Result result = file.Store(articleNo, serialNo, aboveNextConfirmed);
        switch (result.Kind) {
        case SerialNumberFile::Outcome::Stored:
            LastSerialNumber = serialNo;
            page->Edit31->setText(QString::number(serialNo));
            if (page->CheckBox9->isChecked())
                page->Edit18->setText(QString::number(serialNo + 1));
            RepeatSerialRequested = 0;
            return;
        case SerialNumberFile::Outcome::SameAsLast:
            Inform("Die gleiche Seriennummer wurde schon benutzt.\n\r"
                   "Dies ist nur richtig, wenn es der gleiche Controller ist.\n\rSeriennr.: " +
                   QString::number(result.Last));
            return;
        case SerialNumberFile::Outcome::AboveNext:
            // The question waits for the operator, so it is asked without holding the file; the store that
            // follows decides again on what the file then holds.
            if (Form7->MyShow("INFORMATION",
                              "Neue Seriennummer ist größer als die alte Seriennummer +1.\n\r"
                              "Soll die Seriennummer in der Zentraldatei gespeichert werden?\n\r" +
                                  OldAndNew(result.Last, serialNo),
                              TForm7::AnswerNo | TForm7::AnswerYes) != TForm7::AnswerYes)
                return;
            aboveNextConfirmed = true;
            continue;
        case SerialNumberFile::Outcome::BelowLast:
            Inform("Neue Seriennummer ist kleiner als die alte Seriennummer.\n\r"
                   "Seriennummer nicht gespeichert\n\r" +
                   OldAndNew(result.Last, serialNo));
            return;
        case SerialNumberFile::Outcome::NoFolder:
            Inform("Verzeichnis\n\r" + file.Folder() + "\n\rexistiert nicht. Seriennummer nicht gespeichert");
            return;
        case SerialNumberFile::Outcome::NotWritten:
            Inform("In die Datei\n\r" + file.Path() +
                   "\n\rkonnte nicht geschrieben werden. Seriennummer nicht gespeichert");
            return;
        }
    }
}
