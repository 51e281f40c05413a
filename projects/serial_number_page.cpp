/*
 * Links the factory page to the central file's outcomes. A caller stores a serial, through
 * StoreChosenSerial or the file itself, then passes a refused Result to ShowNotStored and the last
 * serial to ShowLastSerial, which works out the next proposal. That proposal rests on the file's
 * number and on the reservation held in the form.
 */
#include "projects/serial_number_page.h"

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>

#include "link/message_dialog.h"
#include "projects/factory_page.h"
#include "projects/serial_number_range.h"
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

bool ConfirmAboveNext(int last, int serial)
{
    return Form7->MyShow("INFORMATION",
                         "Neue Seriennummer ist größer als die alte Seriennummer +1.\n\r"
                         "Soll die Seriennummer in der Zentraldatei gespeichert werden?\n\r" +
                             OldAndNew(last, serial),
                         TForm7::AnswerNo | TForm7::AnswerYes) == TForm7::AnswerYes;
}

} // namespace

int OwnLastSerial(const TForm1 &form, const QString &articleNo)
{
    // The reserved number counts only for the article it was taken for; for another article the
    // answer is 0.
    return form.ReservedArticleNo == articleNo ? form.ReservedSerialNumber : 0;
}

void ShowLastSerial(TForm1 &form, const QString &articleNo, int last)
{
    FactoryPage *page = form.TabItem18;
    // Set before the check box is tested, so it is current even when serials are typed by hand and
    // the fields stay untouched.
    form.LastSerialNumber = last;
    if (!page->CheckBox9->isChecked())
        return;
    // With 41 in the file and 43 reserved here, 44 is proposed while Edit31 shows 41. After 99999
    // there is no proposal.
    const std::optional<int> proposal = SerialAfter(std::max(last, OwnLastSerial(form, articleNo)));
    page->Edit31->setText(QString::number(last));
    page->Edit18->setText(proposal ? QString::number(*proposal) : QStringLiteral("---"));
}

void ShowUnreadable(const SerialNumberFile &file, const QString &articleNo)
{
    Inform("In der Datei\n\r" + file.Path() + "\n\rist die letzte Seriennummer von Artikel " + articleNo +
           " nicht lesbar.");
}

SerialNumberFile::Result StoreChosenSerial(const SerialNumberFile &file, const QString &articleNo, int serial)
{
    // The question waits for the operator, so it is asked without holding the file; the store that follows
    // decides again on what the file then holds.
    const SerialNumberFile::Result result = file.Store(articleNo, serial, false);
    // With 41 stored, 42 is stored at once, while 50 comes back as AboveNext with Last 41. A
    // refusal returns that same AboveNext, which ShowNotStored passes over silently.
    if (result.Kind != SerialNumberFile::Outcome::AboveNext || !ConfirmAboveNext(result.Last, serial))
        return result;
    // The confirmation covers skipped numbers only: if another station stored 50 meanwhile, this
    // call still returns SameAsLast.
    return file.Store(articleNo, serial, true);
}

void ShowNotStored(const SerialNumberFile &file, const QString &articleNo, int serial,
                   const SerialNumberFile::Result &result)
{
    switch (result.Kind) {
    case SerialNumberFile::Outcome::Stored:
    case SerialNumberFile::Outcome::AboveNext:
        return;
    case SerialNumberFile::Outcome::SameAsLast:
        Inform("Die gleiche Seriennummer wurde schon benutzt.\n\r"
               "Dies ist nur richtig, wenn es der gleiche Controller ist.\n\rSeriennr.: " +
               QString::number(result.Last));
        return;
    case SerialNumberFile::Outcome::BelowLast:
        Inform("Neue Seriennummer ist kleiner als die alte Seriennummer.\n\rSeriennummer nicht gespeichert\n\r" +
               OldAndNew(result.Last, serial));
        return;
    case SerialNumberFile::Outcome::Exhausted:
        Inform("WRONG SERIAL NO!");
        return;
    case SerialNumberFile::Outcome::Unreadable:
        ShowUnreadable(file, articleNo);
        return;
    case SerialNumberFile::Outcome::NoFolder:
        Inform("Verzeichnis\n\r" + file.Folder() + "\n\rexistiert nicht. Seriennummer nicht gespeichert");
        return;
    // Also reached when another station held the lock beyond LockWaitMs, so a later try may
    // succeed.
    case SerialNumberFile::Outcome::NotWritten:
        Inform("In die Datei\n\r" + file.Path() +
               "\n\rkonnte nicht geschrieben werden. Seriennummer nicht gespeichert");
        return;
    }
}
