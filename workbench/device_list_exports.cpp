/*
 * Saves the device list and the error list as CSV files. Both handlers turn the rows shown at the
 * moment of the click into lines and pass them to SaveExport, which proposes a file name made from
 * a prefix, the serial number label and the current time. Nothing is requested from the
 * controller.
 */
#include <QDateTime>
#include <QLabel>
#include <QListWidget>

#include "link/interface_page.h"
#include "workbench/list_export.h"
#include "workbench/list_rows.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

namespace {

void SaveExport(const QString &prefix, const QStringList &lines)
{
    const QString serialNo = Form1->TabItem11->Text19->text();
    SaveLinesAs({QStringLiteral("Dateiname eingeben:"), QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("csv"),
                 Form1->DataDir, ExportFileName(prefix, serialNo, QDateTime::currentDateTime())},
                lines);
}

} // namespace

void TForm1::Button7Click()
{
    SaveExport(QStringLiteral("1-WIRE_DEVICES_"), DeviceListExportLines(ListRows(TabItem4->ListBox1)));
}

void TForm1::Button112Click()
{
    const OwdStatisticPage *statistic = TabItem22;
    // Each pair is a caption and its value, both read from labels. The order 336, 332, 334 is the
    // same as in the printout of this list.
    const QList<ErrorSummaryLine> summary{{statistic->Text336->text(), statistic->Text337->text()},
                                          {statistic->Text332->text(), statistic->Text333->text()},
                                          {statistic->Text334->text(), statistic->Text335->text()}};
    SaveExport(QStringLiteral("1-WIRE_ERROR_LIST_"), ErrorListExportLines(summary, ListRows(statistic->ListBox9)));
}
