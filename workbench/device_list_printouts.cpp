/*
 * Prints the device list and the error list with the texts the page shows at the click. Each
 * handler arranges its text in blocks; Print then creates the printer, lets PrintDialog1 apply the
 * user's choices to it and starts the job.
 */
#include <QLabel>
#include <QListWidget>
#include <QPrinter>

#include "link/message_dialog.h"
#include "workbench/list_printout.h"
#include "workbench/list_rows.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/windows.h"

namespace {

void Print(const QString &jobTitle, const QString &heading, const QList<PrintBlock> &blocks)
{
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled dialog ends the job without a message; only a printout that fails to start is
    // reported.
    if (!Form1->PrintDialog1(printer))
        return;
    if (!PrintListPage(printer, jobTitle, heading, blocks))
        Form7->MyShow(QStringLiteral("INFORMATION"), QStringLiteral("THE PRINTOUT COULD NOT BE STARTED."),
                      TForm7::AnswerOk);
}

QString Captioned(const QLabel *caption, const QLabel *value)
{
    return caption->text() + u' ' + value->text();
}

} // namespace

void TForm1::Button6Click()
{
    // The rows form a single block, one line per row.
    Print(QStringLiteral("OWD-Devices"), QStringLiteral("1-WIRE DEVICES"),
          {{30, ListRows(TabItem4->ListBox1).join(u'\n')}});
}

void TForm1::Button111Click()
{
    const OwdStatisticPage *statistic = TabItem22;
    Print(QStringLiteral("OWD_ERROR_LIST"), QStringLiteral("OWD ERROR LIST"),
          {{30, Captioned(statistic->Text336, statistic->Text337)},
           {35, Captioned(statistic->Text332, statistic->Text333)},
           {39, Captioned(statistic->Text334, statistic->Text335)},
           {45, ListRows(statistic->ListBox9).join(u'\n')}});
}
