#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>

#include "link/message_dialog.h"
#include "projects/factory_page.h"
#include "projects/serial_number_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// Two stations that programmed first and recorded after could both program the number neither had recorded yet.
// So SET takes its number from the file before anything is sent; a sequence that fails later leaves a gap, never a
// number given twice.
bool TForm1::ReserveSerialNumber()
{
    FactoryPage *page = TabItem18;
    const QString articleNo = FactoryArticleNo;
    const int proposed = FactorySerialNo.toInt();
    // Repeating an unverified programming keeps the number this station took for it.
    if (FactoryUnverified == 1 && ReservedArticleNo == articleNo && ReservedSerialNumber == proposed)
        return true;
    const SerialNumberFile file(SerialNumberFilePath);
    const bool automatic = page->CheckBox9->isChecked();
    // Never below the proposal either: the operator may have moved it past an unverified serial.
    const int knownLast = std::max(OwnLastSerial(*this, articleNo), proposed - 1);
    const SerialNumberFile::Result result =
        automatic ? file.Reserve(articleNo, knownLast) : StoreChosenSerial(file, articleNo, proposed);
    if (result.Kind != SerialNumberFile::Outcome::Stored) {
        ShowNotStored(file, articleNo, proposed, result);
        return false;
    }
    ReservedArticleNo = articleNo;
    ReservedSerialNumber = result.Serial;
    if (result.Serial != proposed) {
        // Another station took the proposal meanwhile. The line goes on without a question (there is nothing to
        // choose: the proposal is gone), but the operator learns the number the controller gets before it is sent.
        Form7->MyShow("INFORMATION",
                      QStringLiteral("Die vorgeschlagene Seriennr. %1 wurde inzwischen vergeben.\n\r"
                                     "Programmiert wird die Seriennr.: %2")
                          .arg(proposed)
                          .arg(result.Serial),
                      TForm7::AnswerOk);
        page->Edit18->setText(QString::number(result.Serial));
        FactorySerialNo = page->Edit18->text();
    }
    return true;
}

void TForm1::SeriennummerSpeichern(int serialNo)
{
    FactoryPage *page = TabItem18;
    const QString articleNo = ArticleNoOfEntry(page->WriteColumn().ArticleEntry);
    const SerialNumberFile file(SerialNumberFilePath);
    // A serial reserved at SET was decided on then; now it is only kept, never lowering a later station's number.
    const bool reserved = articleNo == ReservedArticleNo && serialNo == ReservedSerialNumber;
    const SerialNumberFile::Result result =
        reserved ? file.Record(articleNo, serialNo) : StoreChosenSerial(file, articleNo, serialNo);
    switch (result.Kind) {
    case SerialNumberFile::Outcome::Stored:
        ShowLastSerial(*this, articleNo, std::max(result.Last, serialNo));
        page->Edit31->setText(QString::number(serialNo));
        RepeatSerialRequested = 0;
        return;
    case SerialNumberFile::Outcome::SameAsLast:
    case SerialNumberFile::Outcome::AboveNext:
    case SerialNumberFile::Outcome::BelowLast:
        // The proposal moves on: it never offers a number the file holds.
        ShowNotStored(file, articleNo, serialNo, result);
        ShowLastSerial(*this, articleNo, result.Last);
        return;
    default:
        ShowNotStored(file, articleNo, serialNo, result);
        return;
    }
}
