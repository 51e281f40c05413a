/*
 * Loads product catalogues into the product window and checks the two things they fill: the
 * visible list and the table the device panel reads. Most tests write their own file into a
 * temporary program folder, call the loader and compare both results as plain strings. The
 * double-click test adds its row directly and watches the command sent and the device page's
 * fields. The last test turns to the real catalogue in the source folder. The windows must exist
 * before the program folder is set, since that path is a field of the main form.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "link/message_dialog.h"
#include "projects/product_list_window.h"
#include "test_windows.h"
#include "workbench/device_panel.h"
#include "workbench/list_rows.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/windows.h"

namespace {

// Put into LastSentCommand before the action; if it is still there afterwards, no command was
// sent.
const QString Nothing = "<nothing sent>";

// An unused row reads "||", so asking for one row more than there are products also shows that
// nothing follows them.
QStringList TableRows(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i) {
        const ProductTableRow &row = Form2->ProductTable[size_t(i)];
        rows << row.Article + "|" + row.PanelCode + "|" + row.PanelValue;
    }
    return rows;
}

QByteArray Encoded(const QString &text, QStringConverter::Encoding encoding)
{
    // The byte-order mark has to be asked for, as the encoder writes none for UTF-8 by default.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

} // namespace

// The product catalogue: its file encodings and fields, the list and the panel table it fills, the
// double-click that gives a device its article, and the catalogue delivered with the program.
class ProductListTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;
    QTemporaryDir *Program = nullptr;

    // Makes the bytes the program's catalogue.
    void Deliver(const QByteArray &bytes)
    {
        // The temporary folder starts empty and opening a file does not create its folder, so this
        // is made first. Opening for writing empties an existing file, so a second call replaces
        // the catalogue.
        QDir(Program->path()).mkpath("Dateien");
        QFile file(Program->filePath("Dateien/products.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void init()
    {
        Windows = new TestWindows;
        Program = new QTemporaryDir;
        // The closing slash is part of the value: the path of the catalogue is appended to it
        // directly.
        Form1->ProgramDir = Program->path() + "/";
    }
    void cleanup()
    {
        delete Program;
        delete Windows;
    }

    void encodings_data();
    void encodings();
    void linesToRowsAndTable();
    void loadingTwiceGivesTheSameRows();
    void missingFileKeepsWhatWasLoaded();
    void doubleClickSetsTheArticle_data();
    void doubleClickSetsTheArticle();
    void deliveredCatalogueCoversEveryPanelType();
};

void ProductListTest::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each row carries this same text, so one expected result serves all encodings and line ends.
    // The byte FC is ü in Windows-1252 but is not valid UTF-8, and those rows have no mark to tell
    // the encoding.
    const QString text = "11340;Schaltaktor 8-fach für Flur;28011;0\r\n";
    QTest::newRow("UTF-8 with byte-order mark") << Encoded(text, QStringConverter::Utf8);
    QTest::newRow("UTF-16 LE with byte-order mark") << Encoded(text, QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 BE with byte-order mark") << Encoded(text, QStringConverter::Utf16BE);
    QTest::newRow("Windows-1252") << QByteArray("11340;Schaltaktor 8-fach f\xFCr Flur;28011;0\r\n");
    QTest::newRow("line feeds only") << QByteArray("11340;Schaltaktor 8-fach f\xFCr Flur;28011;0\n");
    QTest::newRow("carriage returns only") << QByteArray("11340;Schaltaktor 8-fach f\xFCr Flur;28011;0\r");
}

void ProductListTest::encodings()
{
    QFETCH(QByteArray, bytes);
    Deliver(bytes);
    Form2->LoadProductlist();
    QCOMPARE(ListRows(Form2->ListBox1), QStringList{"11340 - Schaltaktor 8-fach für Flur"});
    // The empty second row shows that the line end closing the file does not add a product.
    QCOMPARE(TableRows(2), (QStringList{"11340|28011|0", "||"}));
}

void ProductListTest::linesToRowsAndTable()
{
    // The literal is split after some escapes because a hex escape takes in every hex digit that
    // follows: \x84 directly before "au" would be read as \x84a. The bytes 84, 93 and 80 are the
    // quotes and the euro sign of Windows-1252; Latin-1 has control characters there.
    Deliver("11220;Temperature sensor;1;0\r\n"
            "\r\n"
            "1234\r\n"
            "11221;;1;0\r\n"
            "11222;Name only\r\n"
            "123456789012;Long article;123456789012345;7;ignored\r\n"
            "11230;Jalousie \x84"
            "au\xDF"
            "en\x93;440B6;0\r\n"
            "11223;\xA4\x80;1;0\r\n");

    Form2->LoadProductlist();

    // Ordered by line text; blank and four-character lines are dropped.
    QCOMPARE(ListRows(Form2->ListBox1),
             (QStringList{"11220 - Temperature sensor", "11221 - ", "11222 - Name only", "11223 - ¤€",
                          "11230 - Jalousie „außen“", "123456789012 - Long article"}));
    // An empty name keeps its place; cells are cut to ten single-byte characters.
    QCOMPARE(TableRows(7), (QStringList{"11220|1|0", "11221|1|0", "11222||", "11223|1|0", "11230|440B6|0",
                                        "1234567890|1234567890|7", "||"}));
    // A product without a name is found and gives an empty text, while an unknown article gives no
    // value at all. 1122 begins several articles here but matches none, so the whole number
    // counts.
    QCOMPARE(Form2->ProductText("11221").value_or("<none>"), QString(""));
    QVERIFY(!Form2->ProductText("1122"));
}

void ProductListTest::loadingTwiceGivesTheSameRows()
{
    Deliver("11340;Switch;28011;0\r\n11361;Shutter;440B6;0\r\n11400;Analog;102;1000\r\n");
    Form2->LoadProductlist();
    const QStringList rows = ListRows(Form2->ListBox1);
    // Four rows for three products: entries appended by the second load would show up in the
    // fourth.
    const QStringList table = TableRows(4);

    Form2->LoadProductlist();

    QCOMPARE(ListRows(Form2->ListBox1), rows);
    QCOMPARE(TableRows(4), table);
    // The row's font has to be there after a reload too, not only after the first load.
    QCOMPARE(Form2->ListBox1->item(0)->font().family(), QString("Arial"));
    QCOMPARE(Form2->ListBox1->item(0)->font().pointSize(), 12);
}

void ProductListTest::missingFileKeepsWhatWasLoaded()
{
    Deliver("11340;Switch;28011;0\r\n");
    Form2->LoadProductlist();
    QFile::remove(Program->filePath("Dateien/products.csv"));

    Form2->LoadProductlist();

    QCOMPARE(ListRows(Form2->ListBox1), QStringList{"11340 - Switch"});
    QCOMPARE(TableRows(1), QStringList{"11340|28011|0"});
    // The message is recorded by the fixture; one entry means that only the second load, without
    // its file, reported anything.
    QCOMPARE(Form7->Shown.size(), 1);
    QCOMPARE(Form7->Shown[0].Caption, QString("INFORMATION"));
    QVERIFY(Form7->Shown[0].Text.contains("products.csv"));
}

void ProductListTest::doubleClickSetsTheArticle_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("byEnter"); // the keyboard's way to the same handler

    QTest::newRow("article number") << "11220 - Temperature sensor"
                                    << "set,owd,art,7,11220" << false;
    QTest::newRow("article number by Enter") << "11220 - Temperature sensor"
                                             << "set,owd,art,7,11220" << true;
    QTest::newRow("letters") << "DS18 - Sensor" << Nothing << false;
    // Both signed rows would pass a plain number conversion, so they show that only digits are
    // accepted before the blank.
    QTest::newRow("sign") << "+5 - Sensor" << Nothing << false;
    QTest::newRow("negative") << "-5 - Sensor" << Nothing << false;
    // The article ends at the first blank, so a row without one gives no article even though it is
    // all digits.
    QTest::newRow("no blank") << "11220" << Nothing << false;
    QTest::newRow("no row selected") << "" << Nothing << false;
}

void ProductListTest::doubleClickSetsTheArticle()
{
    QFETCH(QString, row);
    QFETCH(QString, sent);
    QFETCH(bool, byEnter);
    OwdDevicesPage *devices = Form1->TabItem4;
    // The device row and the two fields below are filled beforehand, so that the test can see them
    // cleared after a command and untouched without one.
    devices->ListBox1->addItem("_OWD7  3A00000012345601  0  0  Lights");
    devices->TabItem20->Text65->setText("7");
    devices->TabItem20->ComboEdit14->setEditText("3");
    // This is the 7 in the expected command; the article comes from the selected row.
    Form1->ProductListOwdNo = 7;
    if (!row.isEmpty()) {
        Form2->ListBox1->addItem(row);
        Form2->ListBox1->setCurrentRow(0);
    }
    Form2->show();
    Form1->LastSentCommand = Nothing;

    if (byEnter)
        QTest::keyClick(Form2->ListBox1, Qt::Key_Return);
    else
        Form2->ListBox1DblClick();

    QCOMPARE(Form1->LastSentCommand, sent);
    const bool taken = sent != Nothing;
    // An accepted article sets a delay of 5 for reloading the device list and empties the old one
    // at once; a refused row leaves both alone.
    QCOMPARE(Form1->OwdListReloadDelay, taken ? 5 : 0);
    QCOMPARE(devices->ListBox1->count(), taken ? 0 : 1);
    QCOMPARE(devices->TabItem20->Text65->text(), taken ? QString("---") : QString("7"));
    QCOMPARE(devices->TabItem20->ComboEdit14->currentText(), taken ? QString() : QString("3"));
    // The window closes in either case, also when nothing was sent.
    QVERIFY(!Form2->isVisible());
}

// The catalogue delivered beside the program offers each panel type, control mode and way of reporting channel
// states, so that every kind of panel can be tried.
void ProductListTest::deliveredCatalogueCoversEveryPanelType()
{
    // Replaces the temporary folder set by init. If the variable is missing, the path starts at
    // the root, the catalogue is not found, and the check for messages below fails.
    Form1->ProgramDir = QString::fromLocal8Bit(qgetenv("WORKBENCH_SOURCE_DIR")) + "/";
    Form2->LoadProductlist();
    QVERIFY(Form7->Shown.isEmpty());
    QVERIFY(Form2->ListBox1->count() >= 10);

    QSet<QChar> types;
    QSet<int> modes;
    QSet<QString> stateCodes;
    QSet<int> analogOutputs;
    for (int row = 0; row < Form2->ListBox1->count(); ++row) {
        // The list row serves as table index, which relies on the loader filling both in the same
        // order.
        const ProductTableRow &product = Form2->ProductTable[size_t(row)];
        const PanelCode panel = ReadPanelCode(product.PanelCode, product.PanelValue);
        types << panel.Type;
        modes << panel.ControlMode;
        stateCodes << panel.StateValueCode;
        analogOutputs << panel.AnalogOutputs;
        QVERIFY2(row < 99, "the panel searches only the first 99 products");
        QVERIFY(Form2->ProductText(product.Article).has_value());
    }
    // Types, modes and analog outputs must match exactly, so a value outside these sets fails as
    // well as a missing one. The state codes below only have to include the listed ones.
    QCOMPARE(types, (QSet<QChar>{u'0', u'1', u'2', u'3', u'4'}));
    QCOMPARE(modes, (QSet<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(analogOutputs, (QSet<int>{0, 1, 2}));
    for (const char *code : {"0", "1", "3", "9", "A", "B"})
        QVERIFY2(stateCodes.contains(code), code);
}

QTEST_MAIN(ProductListTest)
#include "product_list_test.moc"
