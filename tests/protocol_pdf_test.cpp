/*
 * Converts one sample template to a PDF before the tests and lets the sample tests examine that
 * same result through its document data, images, word positions, rendered colours and recorded
 * progress. The recording lives in fields that RecordingProgress clears and its callbacks fill, so
 * a new conversion that uses it wipes the previous record. Qt Test runs the slots in the order
 * they are declared, which keeps the sample's record intact until the progress test has read it.
 * The encoding and failure tests then convert files of their own, the latter starting a new record
 * for each row.
 */
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "link/message_dialog.h"
#include "link/windows1252.h"
#include "program_output.h"
#include "projects/html_to_pdf_window.h"
#include "projects/pdf_protocol_canvas.h"
#include "projects/protocol_template_scanner.h"
#include "recording_canvas.h"
#include "test_windows.h"
#include "workbench/windows.h"

// The protocol written to a real PDF through the converter window and read back with poppler's tools.
class ProtocolPdfTest : public QObject
{
    Q_OBJECT

    struct Word
    {
        QString Text;
        QRectF Box; // from the page's top edge, as pdftotext gives it
    };

    // Created in initTestCase and deleted in cleanupTestCase, so one set of windows serves all
    // tests. It stays null if the folder check fails first, and deleting null does nothing.
    TestWindows *Windows = nullptr;
    QTemporaryDir Folder;
    QString SampleTemplate;
    QString SampleLogo;
    QString SamplePdf;
    // One entry per call, in call order, so a repeated or missing switch shows up in the
    // comparison.
    QStringList ButtonStates;
    QList<int> Positions;
    // -1 until SetMaximum is called.
    int Maximum = -1;
    int KeepAliveCalls = 0;
    bool ConvertedWithButtonsShown = false;

    ProtocolProgress RecordingProgress();
    static QList<QList<Word>> WordsPerPage(const QString &pdf);

private slots:
    void initTestCase();
    void cleanupTestCase() { delete Windows; }

    void sample_pagesSizeFontsAndDocumentInformation();
    void sample_oneLogoOnEveryPage();
    void sample_everyTextWhereTheLayoutPutIt();
    void sample_cellBackgroundColours();
    void sample_progressAndButtonsDuringTheConversion();
    void templateEncoding_data();
    void templateEncoding();
    void failure_data();
    void failure();
};

// The callbacks capture this test object and write straight into its fields, so the returned
// progress must not outlive it.
ProtocolProgress ProtocolPdfTest::RecordingProgress()
{
    ButtonStates.clear();
    Positions.clear();
    Maximum = -1;
    KeepAliveCalls = 0;
    ConvertedWithButtonsShown = false;
    ProtocolProgress progress;
    progress.ShowProtocolButtons = [this](bool visible) { ButtonStates << (visible ? "shown" : "hidden"); };
    progress.SetMaximum = [this](int maximum) { Maximum = maximum; };
    progress.SetPosition = [this](int position) { Positions << position; };
    progress.ProcessMessages = [this] {
        ++KeepAliveCalls;
        // The newest entry decides. With no entry yet, value(-1) gives an empty string, which also
        // counts as not hidden, so processing messages before the buttons are hidden is caught.
        // The |= keeps a single hit to the end.
        ConvertedWithButtonsShown |= ButtonStates.value(ButtonStates.size() - 1) != "hidden";
    };
    return progress;
}

// Relies on pdftotext nesting each word element inside its page element: a page start opens a new
// list and the words go to the last one. A page without words keeps its empty list, so list
// indexes stay page indexes.
QList<QList<ProtocolPdfTest::Word>> ProtocolPdfTest::WordsPerPage(const QString &pdf)
{
    QList<QList<Word>> pages;
    QXmlStreamReader xml(RunProgram("pdftotext", {"-bbox", pdf, "-"}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.append(QList<Word>());
        } else if (xml.name() == u"word") {
            // The attributes must be taken here, because readElementText below moves the reader on
            // to the word's end tag.
            const QXmlStreamAttributes a = xml.attributes();
            const QPointF topLeft(a.value("xMin").toDouble(), a.value("yMin").toDouble());
            const QPointF bottomRight(a.value("xMax").toDouble(), a.value("yMax").toDouble());
            pages.last().append({xml.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

void ProtocolPdfTest::initTestCase()
{
    QVERIFY(Folder.isValid());
    Windows = new TestWindows;
    SampleTemplate = QFINDTESTDATA("fixtures/protocol_sample.html");
    SampleLogo = QFINDTESTDATA("fixtures/protocol_logo.jpg");
    SamplePdf = Folder.filePath("sample.pdf");
    // Its progress is checked by sample_progressAndButtonsDuringTheConversion, before any later conversion.
    QVERIFY(Form6->HtmlToPdfConvert(SampleTemplate, SamplePdf, SampleLogo, RecordingProgress()));
    // A conversion that succeeds must not have raised any message either.
    QVERIFY(Form7->Shown.isEmpty());
}

void ProtocolPdfTest::sample_pagesSizeFontsAndDocumentInformation()
{
    const QString info = RunProgram("pdfinfo", {SamplePdf});
    // The line break ends the match, so 20 pages would not pass for 2.
    QVERIFY2(info.contains(QRegularExpression("Pages: +2\n")), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Page size: +595 x 842 pts")));
    QVERIFY(info.contains(QRegularExpression("Creator: +Ormix-Zuridizoda\n")));
    QVERIFY(info.contains("CreationDate:"));
    // The creator has to stand in the XMP metadata as well as in the information read above.
    const QString metadata = RunProgram("pdfinfo", {"-meta", SamplePdf});
    QVERIFY2(metadata.contains("<dc:creator><rdf:Seq><rdf:li>Ormix-Zuridizoda</rdf:li></rdf:Seq></dc:creator>"),
             qPrintable(metadata));

    const QString fonts = RunProgram("pdffonts", {SamplePdf});
    // The name must begin its line: a font embedded as a subset would be listed with a prefix and
    // a plus sign before it. The space after it keeps the bold font from passing as the regular
    // one.
    QVERIFY2(fonts.contains(QRegularExpression("\nLiberationSans +")), qPrintable(fonts));
    QVERIFY(fonts.contains(QRegularExpression("\nLiberationSans-Bold +")));
}

void ProtocolPdfTest::sample_oneLogoOnEveryPage()
{
    const QStringList lines = QString(RunProgram("pdfimages", {"-list", SamplePdf})).split('\n', Qt::SkipEmptyParts);
    // Two header lines plus one image for each of the two pages; a second logo on a page would add
    // a line.
    QCOMPARE(lines.size(), 2 + 2); // two header lines
    for (int page = 1; page <= 2; ++page) {
        // Page 1 is at index 2, just after the headers. Columns 3 and 4 hold the width and height
        // in pixels.
        const QStringList fields = lines[1 + page].simplified().split(' ');
        QCOMPARE(fields.value(0), QString::number(page));
        QCOMPARE(fields.value(3) + "x" + fields.value(4), QString("240x60"));
    }
}

// Every text the layout draws starts on its page where the layout put it: the first word's left edge and baseline
// within 1 pt, and its right edge as far as Liberation Sans measures, which shows the PDF's font has its metrics.
void ProtocolPdfTest::sample_everyTextWhereTheLayoutPutIt()
{
    QFile file(SampleTemplate);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The same template and logo are laid out a second time on a recording canvas, which gives the
    // expected positions without reading them from the PDF.
    RecordingCanvas layout;
    ProtocolTemplateScanner(layout, QImage(SampleLogo)).ScanneHtmlNeu(QString::fromUtf8(file.readAll()), {});
    const QList<QList<Word>> pages = WordsPerPage(SamplePdf);
    QCOMPARE(pages.size(), 2);

    QImage pointDevice(1, 1, QImage::Format_RGB32); // 72 dpi: one pixel is one point, as in the PDF
    pointDevice.setDotsPerMeterX(2835);
    pointDevice.setDotsPerMeterY(2835);
    int page = 0, checked = 0;
    for (const DrawCall &call : layout.Calls) {
        // Adds 1 at each page call, so the index is 0 until the first one, and the first page must
        // come without such a call.
        page += call.What == DrawCall::Page;
        const QString first = call.Words.split(' ', Qt::SkipEmptyParts).value(0);
        if (call.What != DrawCall::Text || first.isEmpty())
            continue;
        const QFontMetricsF metrics(PdfProtocolCanvas::ProtocolFont(call.FontSize, call.Bold), &pointDevice);
        // The layout measures y from the bottom of the page, pdftotext from the top: a y of 700
        // becomes 142.
        const double baseline = 842 - call.From.y();
        const double right = call.From.x() + metrics.horizontalAdvance(first);
        // A word may occur several times on a page, so one occurrence at the right place is
        // enough. The box ends below the baseline by the font's descent, which is therefore taken
        // off its bottom edge before comparing.
        const bool found = std::any_of(pages[page].begin(), pages[page].end(), [&](const Word &word) {
            return word.Text == first && qAbs(word.Box.left() - call.From.x()) <= 1 &&
                   qAbs(word.Box.bottom() - metrics.descent() - baseline) <= 1 && qAbs(word.Box.right() - right) <= 1;
        });
        QVERIFY2(
            found,
            qPrintable(QString("'%1' on page %2 at %3, %4").arg(first).arg(page + 1).arg(call.From.x()).arg(baseline)));
        ++checked;
    }
    // Guards against a loop that passes because the layout recorded hardly any text.
    QVERIFY(checked > 70);
}

void ProtocolPdfTest::sample_cellBackgroundColours()
{
    // At 72 dpi one pixel is one point, so layout coordinates serve as pixel positions. With
    // -singlefile the output is page1.png, without a page number added.
    RunProgram("pdftoppm",
               {"-r", "72", "-f", "1", "-l", "1", "-png", "-singlefile", SamplePdf, Folder.filePath("page1")});
    const QImage page(Folder.filePath("page1.png"));
    QCOMPARE(page.size(), QSize(595, 842));
    // Inside the right end of the empty grey header cell (683 to 700 high) and of the red cell (640 to 683), both
    // 187 to 517 wide, away from borders and text.
    for (const auto &[x, yFromBottom, colour] :
         {std::tuple(512, 683 + 8, QColor(0xD9, 0xD9, 0xD9)), std::tuple(512, 640 + 20, QColor(0xFF, 0, 0))}) {
        // Image rows count from the top: the grey sample at 691 from the bottom is read in row
        // 151, the red one at 660 in row 182. Each channel may differ by 2.
        const QColor pixel = page.pixelColor(x, 842 - yFromBottom);
        QVERIFY2(qAbs(pixel.red() - colour.red()) <= 2 && qAbs(pixel.green() - colour.green()) <= 2 &&
                     qAbs(pixel.blue() - colour.blue()) <= 2,
                 qPrintable(pixel.name() + " instead of " + colour.name()));
    }
}

// Reads the record left by initTestCase and converts nothing itself.
void ProtocolPdfTest::sample_progressAndButtonsDuringTheConversion()
{
    QCOMPARE(ButtonStates, QStringList({"hidden", "shown"}));
    QVERIFY(!ConvertedWithButtonsShown);
    QVERIFY(Maximum > 10000);
    QVERIFY(Positions.size() > 1000);
    QCOMPARE(Positions.first(), 0);
    // Equal neighbours are allowed, steps back are not, and the last position stays below the
    // maximum.
    QVERIFY(std::is_sorted(Positions.begin(), Positions.end()) && Positions.last() < Maximum);
    QCOMPARE(KeepAliveCalls, Positions.size() + 1); // once before the first word as well
}

void ProtocolPdfTest::templateEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString html = "<body>\r\n<p class=MsoNormal style='font-size:10.0pt'>%1<o:p></o:p></p>\r\n</body>";
    // The euro sign is a character that Windows-1252 has and Latin-1 lacks, so reading the bytes
    // as Latin-1 would fail here.
    QTest::newRow("Windows-1252 without a byte-order mark")
        << toWindows1252(html.arg("Gr\u00FC\u00DFe \u20AC")) << "Gr\u00FC\u00DFe \u20AC";
    // Omega and the Polish l have no place in Windows-1252, so this row passes only if the mark is
    // recognised and the text stays Unicode throughout.
    QTest::newRow("UTF-8 with a byte-order mark")
        << "\xEF\xBB\xBF" + html.arg("Gr\u00FC\u00DFe \u20AC \u03A9 \u0142").toUtf8()
        << "Gr\u00FC\u00DFe \u20AC \u03A9 \u0142";
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16 with a byte-order mark") << QByteArray(utf16(html.arg("\u03A9-Labor"))) << "\u03A9-Labor";
}

// Characters outside the Windows code page reach the PDF as they are.
void ProtocolPdfTest::templateEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFile file(Folder.filePath("encoded.html"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const QString pdf = Folder.filePath("encoded.pdf");
    // No file exists at the logo path, and the conversion must succeed all the same; only a logo
    // file that is present but unreadable is a failure, as failure_data has it.
    QVERIFY(Form6->HtmlToPdfConvert(file.fileName(), pdf, Folder.filePath("no logo.jpg")));
    // The whole text is compared, so a byte-order mark or a piece of a tag drawn as text would
    // fail. Trimming removes the line and page breaks pdftotext adds at the end.
    QCOMPARE(QString::fromUtf8(RunProgram("pdftotext", {pdf, "-"})).trimmed(), text);
}

// An empty cell means the working choice: the sample template, no logo file, the PDF directly in
// the test's folder. Each row thus breaks one thing only.
void ProtocolPdfTest::failure_data()
{
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<QByteArray>("logoBytes");
    QTest::addColumn<QString>("pdfFolder");

    QTest::newRow("missing template") << "missing.html" << QByteArray() << "";
    QTest::newRow("logo that is no image") << "" << QByteArray("not a picture") << "";
    QTest::newRow("folder of the PDF missing") << "" << QByteArray() << "missing folder";
}

// The message comes, the buttons come back, and no PDF is written: an existing one keeps its content and no
// temporary file is left beside it.
void ProtocolPdfTest::failure()
{
    QFETCH(QString, templateFile);
    QFETCH(QByteArray, logoBytes);
    QFETCH(QString, pdfFolder);
    QTemporaryDir folder;
    const QString logo = folder.filePath("logo.jpg");
    if (!logoBytes.isEmpty()) {
        QFile file(logo);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(logoBytes) == logoBytes.size());
    }
    const QString pdf = folder.filePath(pdfFolder.isEmpty() ? "protocol.pdf" : pdfFolder + "/protocol.pdf");
    // In the first two rows this is the very file the conversion would replace; in the last one it
    // merely lies beside the missing folder.
    QFile existing(folder.filePath("protocol.pdf"));
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("older protocol") > 0);
    existing.close();
    // Directories are listed too, so creating the missing folder would also count as a change.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // Messages of earlier rows would otherwise add to the count below.
    Form7->Shown.clear();

    const QString source = templateFile.isEmpty() ? SampleTemplate : folder.filePath(templateFile);
    QVERIFY(!Form6->HtmlToPdfConvert(source, pdf, logo, RecordingProgress()));

    QCOMPARE(Form7->Shown.size(), 1);
    QCOMPARE(Form7->Shown[0].Caption, QString("INFORMATION"));
    QCOMPARE(Form7->Shown[0].Text, QString("Es ist ein Fehler beim Convertieren aufgetreten"));
    QCOMPARE(Form7->Shown[0].Buttons, quint8(1));
    QCOMPARE(ButtonStates, QStringList({"hidden", "shown"}));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("older protocol"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
}

QTEST_MAIN(ProtocolPdfTest)
#include "protocol_pdf_test.moc"
