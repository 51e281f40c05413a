/*
 * Handles the operator's side of the INTERN page: proposing a serial number, checking the entries
 * and starting the factory sequence. SET and GET only prepare the state and start Timer3; the
 * steps then run in Timer3Timer, chosen by the timer's Tag. FactoryUnverified links one SET to the
 * next: it is set at the start and cleared when the read-back matches.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/number_text.h"
#include "projects/factory_page.h"
#include "projects/serial_number_page.h"
#include "projects/serial_number_range.h"
#include "workbench/control_events.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

// Both buttons start the same timer, so they are locked together while it runs; the last state of
// the sequence unlocks them.
void EnableSetAndGet(FactoryPage *page, bool enabled)
{
    page->Button100->setEnabled(enabled);
    page->Button99->setEnabled(enabled);
}

} // namespace

void TForm1::ConnectFactoryPage()
{
    FactoryPage *page = TabItem18;
    connect(TabControl2, &QTabWidget::currentChanged, this, [this] {
        // The signal comes for every tab change, so other tabs are filtered out here.
        if (TabControl2->currentWidget() == TabItem18)
            TabItem18Click();
    });
    connect(page->ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    connect(page->CheckBox9, &QCheckBox::toggled, this, [this] { CheckBox9Change(); });
    OnClicked(page->Button101, this, &TForm1::Button101Click);
    OnClicked(page->Button100, this, &TForm1::Button100Click);
    OnClicked(page->Button99, this, &TForm1::Button99Click);
}

void TForm1::TabItem18Click()
{
    // Filled on the first visit only, so a year typed by the operator survives later tab changes.
    if (FactoryTabVisited == 1)
        return;
    FactoryTabVisited = 1;
    const QDate today = QDate::currentDate();
    TabItem18->Edit19->setText(today.toString("yy"));
    TabItem18->Edit21->setText(today.toString("dd.MM.yy"));
}

// The proposal is always a number after the last stored one: a serial the file holds was given already, or taken
// by a station for a programming under way (a repeat of an unverified one keeps its number at SET instead).
void TForm1::ComboBox4Change()
{
    FactoryPage *page = TabItem18;
    page->ChooseHardwareOfArticle();
    // Cleared first, so that no serial of the previous article stays when one of the exits below
    // is taken.
    page->Edit18->setText("---");
    page->Edit31->setText("---");
    const QString articleNo = ArticleNoOfEntry(page->WriteColumn().ArticleEntry);
    if (articleNo.isEmpty() || !QFileInfo::exists(SerialNumberFilePath))
        return;
    const SerialNumberFile file(SerialNumberFilePath);
    // Without a readable last serial there is no proposal. That is reported in automatic mode
    // only, where the operator cannot type a number instead.
    const std::optional<int> last = file.LastSerial(articleNo);
    if (last)
        ShowLastSerial(*this, articleNo, *last);
    else if (page->CheckBox9->isChecked())
        ShowUnreadable(file, articleNo);
}

void TForm1::CheckBox9Change()
{
    FactoryPage *page = TabItem18;
    // Changing the mode drops the open question about the last transfer, so the next SET does not
    // offer a repeat.
    FactoryUnverified = 0;
    const bool automatic = page->CheckBox9->isChecked();
    page->Edit18->setEnabled(!automatic);
    page->Button101->setEnabled(!automatic);
    if (automatic)
        ComboBox4Change();
}

void TForm1::Button101Click()
{
    const std::optional<int> next = SerialAfterTyped(TabItem18->Edit18->text());
    if (next)
        TabItem18->Edit18->setText(QString::number(*next));
    else
        Form7->MyShow("INFORMATION", "WRONG SERIAL NO!", TForm7::AnswerOk);
}

void TForm1::Button100Click()
{
    FactoryPage *page = TabItem18;
    page->ProgressBar4->setMaximum(16);
    page->ProgressBar4->setValue(0);
    page->Label8->clear();

    // Asked only when the previous SET was never verified. With 1234 in the field, Yes keeps 1234
    // and No moves on to the number after it; if there is none, the field stays as it is.
    if (page->CheckBox9->isChecked() && FactoryUnverified == 1) {
        const int serial = NumberOr(page->Edit18->text(), 0);
        const quint8 answer =
            Form7->MyShow("INFORMATION",
                          "Beim letzten Transfer hat der Controller nicht richtig geantwortet.\n\r"
                          "Deshalb wurde die Seriennummer NICHT erhöht und NICHT in der Zentraldatei gespeichert.\n\r"
                          "Soll mit der gleichen Seriennr. (" +
                              QString::number(serial) + ") wiederholt werden?",
                          TForm7::AnswerNo | TForm7::AnswerYes);
        RepeatSerialRequested = answer == TForm7::AnswerYes ? 1 : 0;
        const std::optional<int> next = SerialAfter(serial);
        if (RepeatSerialRequested == 0 && next)
            page->Edit18->setText(QString::number(*next));
    }

    // Taken after the question, since its answer may have changed Edit18.
    const std::variant<FactoryValues, QString> taken = TakeFactoryValues(page->WriteColumn());
    if (const QString *message = std::get_if<QString>(&taken)) {
        Form7->MyShow("INFORMATION", *message, TForm7::AnswerOk);
        return;
    }
    const FactoryValues &values = std::get<FactoryValues>(taken);
    // The sequence sends these copies over many ticks, so later edits on the page do not alter
    // what is sent.
    FactoryArticleNo = values.ArticleNo;
    FactorySerialNo = values.SerialNo;
    FactoryYear = values.Year;
    FactoryHardwareVersion = values.HardwareVersion;
    // Comes after all checks and before the timer starts: if the reservation fails, no command
    // goes out and the buttons stay enabled.
    if (!ReserveSerialNumber())
        return;

    EnableSetAndGet(page, false);
    SetTag(Timer3, 1);
    Timer3->start();
    // Marks the run as a SET. Only then does a matching read-back clear FactoryUnverified and the
    // end of the sequence store the serial.
    SetTag(page->Button100, 1);
    FactoryUnverified = 1;
    LoescheGetFelder();
}

void TForm1::Button99Click()
{
    EnableSetAndGet(TabItem18, false);
    LoescheGetFelder();
    Button10Click();
    // State 100 skips the sending steps and enters at the read-back. The sequence also calls this
    // handler after the controller's restart; Button100's Tag is left alone, so that run still
    // counts as a SET.
    SetTag(Timer3, 100);
    Timer3->start();
}

void TForm1::LoescheGetFelder()
{
    FactoryPage *page = TabItem18;
    for (QLineEdit *field : {page->Edit23, page->Edit24, page->Edit25, page->Edit26, page->Edit27, page->Edit28})
        field->setText("-");
    page->Text316->clear();
}
