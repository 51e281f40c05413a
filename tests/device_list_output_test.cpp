/*
 * Exercises the CSV export and the printout of two lists, first through the helper functions that
 * build lines, bytes and file names, then through the buttons of the main window. Each test starts
 * with fresh windows and an empty temporary folder. The save dialog is replaced by a function that
 * records the request and returns Answer, and the print tests replace the print dialog so that the
 * output goes to a PDF. Results are then read back from disk, CSV files as raw bytes and PDFs
 * through the poppler tools, which must be installed for the print tests to pass.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "test_files.h"
#include "test_windows.h"
#include "workbench/list_export.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

namespace {

// The text and the metadata of a PDF, as poppler reads them.
QString PopplerOutput(const QString &program, const QString &pdf)
{
    // A tool that is not installed, runs longer than 20 seconds or exits with an error gives a
    // marker text instead of an assertion here. The caller's comparison then fails and shows which
    // program was at fault.
    QProcess process;
    // "-layout" keeps the columns of a printed row on one text line, and "-" sends the text to
    // standard output. pdfinfo writes there anyway and takes just the file.
    process.start(program, program == "pdftotext" ? QStringList{"-layout", pdf, "-"} : QStringList{pdf});
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return "<" + program + " failed>";
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Writes straight into the widgets, so the export and the printout are checked against what the
// page displays. errorListExport() and printErrorList() both expect exactly these values.
void FillErrorList()
{
    OwdStatisticPage *statistic = Form1->TabItem22;
    statistic->ListBox9->addItems({"_OWD1  28FF000000000001  00002", "_OWD2  3A00000012345601  00000"});
    statistic->Text337->setText("01.03.2024 - 14:05:09");
    statistic->Text333->setText("00007");
    statistic->Text335->setText("00001");
}

} // namespace

// CSV exports and printouts of the device list and the error list.
class DeviceListOutputTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;
    // Deleting the object also removes the folder on disk with whatever a test wrote into it.
    QTemporaryDir *Folder = nullptr;
    // Requests in the order they were made; the size tells how often the dialog was asked.
    QList<SaveFileRequest> Asked;
    QString Answer; // the save dialog's answer; empty: cancelled

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row sees the
    // widgets or files of the one before. deviceListExport() relies on the German locale for the
    // dialog's title and filter.
    void init()
    {
        Windows = new TestWindows(QLocale("de_DE"));
        Folder = new QTemporaryDir;
        Asked.clear();
        Answer = Folder->filePath("export.csv");
        // Answer is read when the dialog is asked, not when this is installed, so a test can still
        // change it afterwards.
        Form1->SaveDialog1 = [this](const SaveFileRequest &request) {
            Asked << request;
            return Answer;
        };
    }
    void cleanup()
    {
        delete Folder;
        delete Windows;
    }

    void csvLines_data();
    void csvLines();
    void errorListLines();
    void fileBytes();
    void defaultFileNames_data();
    void defaultFileNames();
    void deviceListExport();
    void errorListExport();
    void cancelledDialogWritesNothing();
    void failedWriteIsReportedAndLeavesNoFile();
    void printDeviceList();
    void printErrorList();
    void cancelledPrintDialogPrintsNothing();
};

void DeviceListOutputTest::csvLines_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("lines");

    // A single blank separates fields just as two do, so a name of two words ends up in two CSV
    // columns.
    QTest::newRow("name with blanks") << QStringList{"_OWD3  28FF000011112222  0  11340  Hall light"}
                                      << QStringList{"_OWD3;28FF000011112222;0;11340;Hall;light"};
    // The four blanks in the middle count as one separator, but the blanks at the end still
    // produce one empty last field, hence the closing semicolon.
    QTest::newRow("empty fields and trailing blanks")
        << QStringList{"_OWD2  FFFFFFFFFFFFFFFF    0  "} << QStringList{"_OWD2;FFFFFFFFFFFFFFFF;0;"};
    QTest::newRow("name with a semicolon") << QStringList{"_OWD4  28FF000000000004  0  11410  Hall;kitchen"}
                                           << QStringList{"_OWD4;28FF000000000004;0;11410;\"Hall;kitchen\""};
    // The name is split first, giving 12" and panel. The part with the quote is then wrapped in
    // quotes and its own quote doubled, which makes "12""" in the file.
    QTest::newRow("name with a quote") << QStringList{"_OWD5  28FF000000000005  0  11410  12\" panel"}
                                       << QStringList{"_OWD5;28FF000000000005;0;11410;\"12\"\"\";panel"};
    QTest::newRow("empty list") << QStringList{} << QStringList{"No devices listed"};
}

void DeviceListOutputTest::csvLines()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, lines);
    QCOMPARE(DeviceListExportLines(rows), lines);
}

void DeviceListOutputTest::errorListLines()
{
    // Each summary line becomes an empty column, the label, a column with one blank and the value.
    // The semicolon in 00;07 shows that summary values are quoted like device fields.
    const QList<ErrorSummaryLine> summary{
        {"DATE / TIME:", "01.03.2024 - 14:05:09"}, {"SUM ERROR:", "00;07"}, {"ERROR PER DAY:", "00001"}};
    QCOMPARE(ErrorListExportLines(summary, {"_OWD1  28FF000000000001  00002"}),
             (QStringList{";DATE / TIME:; ;01.03.2024 - 14:05:09", ";SUM ERROR:; ;\"00;07\"", ";ERROR PER DAY:; ;00001",
                          "", "_OWD1;28FF000000000001;00002"}));
    // Without devices the summary is dropped too, and the message is the sole line.
    QCOMPARE(ErrorListExportLines(summary, {}), QStringList{"No devices listed"});
}

void DeviceListOutputTest::fileBytes()
{
    QCOMPARE(ExportFileBytes({"_OWD1;Flur;Gr\u00FCn", "", "\u20AC \u4E2D"}),
             QByteArray("_OWD1;Flur;Gr\xFCn\r\n\r\n\x80 ?\r\n"));
}

void DeviceListOutputTest::defaultFileNames_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("name");

    // Dots and colons of the localized date and time are removed: 01.03.2024 gives 01032024 and
    // 14:05:09 gives 140509.
    QTest::newRow("no serial number yet") << "de_DE"
                                          << "---"
                                          << "1-WIRE_DEVICES_---_01032024_140509";
    QTest::newRow("serial with separators kept") << "de_DE"
                                                 << "VT-00123.4,5"
                                                 << "1-WIRE_DEVICES_VT-00123.4,5_01032024_140509";
    // Slash and backslash each become an underscore, so the serial cannot lead into another
    // folder. The dots stay.
    QTest::newRow("serial with a path") << "de_DE"
                                        << "../x/y\\z"
                                        << "1-WIRE_DEVICES_.._x_y_z_01032024_140509";
    // Each forbidden character is replaced on its own. CR and LF give two underscores, and the
    // separator before the date makes three.
    QTest::newRow("serial with wildcards and a line end") << "de_DE"
                                                          << "A*B?C:D\"E<F>G|H\r\n"
                                                          << "1-WIRE_DEVICES_A_B_C_D_E_F_G_H___01032024_140509";
    // The US date 3/1/2024 gets underscores for its slashes, while the time 2:05:09 PM merely
    // loses its colons and keeps the blank.
    QTest::newRow("date with slashes") << "en_US"
                                       << "VT1"
                                       << "1-WIRE_DEVICES_VT1_3_1_2024_20509 PM";
}

void DeviceListOutputTest::defaultFileNames()
{
    QFETCH(QString, locale);
    QFETCH(QString, serial);
    QFETCH(QString, name);
    // The name takes its date and time format from the default locale, so this must come before
    // ExportFileName().
    QLocale::setDefault(QLocale(locale));
    const QDateTime now(QDate(2024, 3, 1), QTime(14, 5, 9));
    QCOMPARE(ExportFileName("1-WIRE_DEVICES_", serial, now), name);
}

void DeviceListOutputTest::deviceListExport()
{
    Form1->TabItem4->ListBox1->addItems(
        {"_OWD1  28FF000000000001  0  DS1820  Hall temperature", "_OWD2  FFFFFFFFFFFFFFFF  0  0  "});
    Form1->TabItem11->Text19->setText("VT/0042");

    Form1->TabItem4->Button7->click();

    QCOMPARE(FileBytesOrMissing(Answer), QByteArray("_OWD1;28FF000000000001;0;DS1820;Hall;temperature\r\n"
                                                    "_OWD2;FFFFFFFFFFFFFFFF;0;0;\r\n"));
    QCOMPARE(Asked.size(), 1);
    const SaveFileRequest &request = Asked[0];
    QCOMPARE(request.Title, QString("Dateiname eingeben:"));
    QCOMPARE(request.Filter, QString("CSV-Datei (*.csv)"));
    QCOMPARE(request.DefaultSuffix, QString("csv"));
    QCOMPARE(request.Folder, Form1->DataDir);
    // Only the start is compared, because the date and time follow it. The slash of VT/0042 has
    // become an underscore.
    QVERIFY2(request.FileName.startsWith("1-WIRE_DEVICES_VT_0042_"), qPrintable(request.FileName));
    QVERIFY(Form7->Shown.isEmpty());
}

void DeviceListOutputTest::errorListExport()
{
    FillErrorList();
    // The target already exists, and the byte comparison below holds only if none of its old text
    // survives.
    QFile old(Answer);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older, longer export that is replaced as a whole\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    old.close();

    Form1->TabItem22->Button112->click();

    QCOMPARE(FileBytesOrMissing(Answer), QByteArray(";DATE / TIME:; ;01.03.2024 - 14:05:09\r\n"
                                                    ";SUM ERROR:; ;00007\r\n"
                                                    ";ERROR PER DAY:; ;00001\r\n"
                                                    "\r\n"
                                                    "_OWD1;28FF000000000001;00002\r\n"
                                                    "_OWD2;3A00000012345601;00000\r\n"));
    // value(0) gives an empty request when the dialog was never asked, so the check fails instead
    // of reading past the list.
    QVERIFY(Asked.value(0).FileName.startsWith("1-WIRE_ERROR_LIST_-_"));
}

void DeviceListOutputTest::cancelledDialogWritesNothing()
{
    // Both buttons must still ask, but an empty answer ends the export without a file and without
    // a message.
    Answer.clear();
    Form1->TabItem4->Button7->click();
    Form1->TabItem22->Button112->click();
    QCOMPARE(Asked.size(), 2);
    QCOMPARE(QDir(Folder->path()).entryList(QDir::Files), QStringList());
    QVERIFY(Form7->Shown.isEmpty());
}

void DeviceListOutputTest::failedWriteIsReportedAndLeavesNoFile()
{
    // The parent folder does not exist, so the file cannot be created. The export must not create
    // that folder either, which is why the listing below includes directories.
    Answer = Folder->filePath("missing folder/export.csv");

    Form1->TabItem4->Button7->click();

    QVERIFY(!QFile::exists(Answer));
    QCOMPARE(QDir(Folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(Form7->Shown.size(), 1);
    QCOMPARE(Form7->Shown[0].Caption, QString("INFORMATION"));
    QVERIFY(Form7->Shown[0].Text.contains("missing folder"));
}

void DeviceListOutputTest::printDeviceList()
{
    Form1->TabItem4->ListBox1->addItems(
        {"_OWD1  28FF000000000001  0  DS1820  Hall temperature", "_OWD2  3A00000012345601  0  11340  Lights"});
    const QString pdf = Folder->filePath("devices.pdf");
    // Returning true means the dialog was confirmed. The printer is redirected to a file whose
    // text can be read back.
    Form1->PrintDialog1 = [&pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };

    Form1->TabItem4->Button6->click();

    const QString text = PopplerOutput("pdftotext", pdf);
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0).trimmed(), QString("1-WIRE DEVICES"));
    // The column layout pads the fields with runs of blanks; simplified() reduces each run to one.
    QCOMPARE(lines.value(1).simplified(), QString("_OWD1 28FF000000000001 0 DS1820 Hall temperature"));
    QCOMPARE(lines.value(2).simplified(), QString("_OWD2 3A00000012345601 0 11340 Lights"));
    const QString info = PopplerOutput("pdfinfo", pdf);
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+OWD-Devices")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
}

void DeviceListOutputTest::printErrorList()
{
    FillErrorList();
    const QString pdf = Folder->filePath("errors.pdf");
    Form1->PrintDialog1 = [&pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };

    Form1->TabItem22->Button111->click();

    QStringList lines;
    // pdftotext ends a page with a form feed, which simplified() treats as white space, so that
    // line is dropped and the full list can be compared.
    for (const QString &line : PopplerOutput("pdftotext", pdf).split('\n')) {
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    }
    QCOMPARE(lines,
             (QStringList{"OWD ERROR LIST", "DATE / TIME: 01.03.2024 - 14:05:09", "SUM ERROR: 00007",
                          "ERROR PER DAY: 00001", "_OWD1 28FF000000000001 00002", "_OWD2 3A00000012345601 00000"}));
    QVERIFY(PopplerOutput("pdfinfo", pdf).contains(QRegularExpression("Title:\\s+OWD_ERROR_LIST")));
}

void DeviceListOutputTest::cancelledPrintDialogPrintsNothing()
{
    int asked = 0;
    // Returning false means cancelled. The counter proves that both buttons reached the dialog,
    // and neither may show a message afterwards.
    Form1->PrintDialog1 = [&asked](QPrinter &printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        return false;
    };
    Form1->TabItem4->Button6->click();
    Form1->TabItem22->Button111->click();
    QCOMPARE(asked, 2);
    QVERIFY(Form7->Shown.isEmpty());
}

QTEST_MAIN(DeviceListOutputTest)
#include "device_list_output_test.moc"
