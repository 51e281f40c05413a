// The installation protocol: its placeholders filled from the pages, the CREATE and OPEN buttons, the file choice
// and hand-over of CreatePDF, and the delivered template rendered to a PDF read back with poppler's tools, also at
// the end of a load-all from the simulated controller.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "control_text.h"
#include "file_dialog_answers.h"
#include "link/control_state.h"
#include "link/desktop_open.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/regional.h"
#include "program_output.h"
#include "projects/html_to_pdf_window.h"
#include "projects/project_general_page.h"
#include "projects/protocol_placeholders.h"
#include "projects/protocol_progress.h"
#include "projects/protocol_template_scanner.h"
#include "recording_canvas.h"
#include "simulated_link.h"
#include "test_files.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

namespace {

ProjectGeneralPage *General()
{
    return Form1->GENERAL;
}

// Every other letter of the token in lower case: the letter case of a token must not matter.
QString MixedCase(const QString &token)
{
    QString mixed = token;
    for (qsizetype at = 0; at < mixed.size(); at += 2)
        mixed[at] = mixed[at].toLower();
    return mixed;
}

QString PdfText(const QString &pdf)
{
    return QString::fromUtf8(RunProgram("pdftotext", {"-layout", pdf, "-"}));
}

void AddDevices(const QStringList &rows)
{
    for (const QString &row : rows)
        new QListWidgetItem(row, Form1->TabItem4->ListBox1);
}

// The pages as a technician leaves them before a protocol, with markup characters in the typed values.
void FillPages()
{
    ProjectGeneralPage *page = General();
    page->Edit3->setText("Erika {DATE}");
    page->Edit2->setText("Elektro <Muster> & Co");
    page->Edit4->setText(QStringLiteral("Hauptstraße 1"));
    page->Edit5->setText(QStringLiteral("8000 Zürich"));
    page->Edit10->setText(QStringLiteral("Jürgen <b>Weiß</b>"));
    page->Edit9->setText("Lager & Logistik AG");
    page->Edit11->setText("Industrieweg 12");
    page->Edit12->setText("3000 Bern");
    page->Edit13->setText("Halle 3 > Halle 2");
    page->Edit14->setText("Tor 3");
    page->Memo1->setPlainText("Zeile A\nZeile B\nZeile C");
    InterfacePage *information = Form1->TabItem11;
    information->Text17->setText("1000120");
    information->Text19->setText("C-0004224");
    information->Text21->setText("V1.24_100");
    information->Text22->setText("HW 3");
    information->SpinBox1->setValue(17);
    SettingsMainPage *settings = Form1->TabItem13;
    const QList<QComboBox *> editors{
        settings->ComboEdit1,  settings->ComboEdit2,  settings->ComboEdit3, settings->ComboEdit4, settings->ComboEdit5,
        settings->ComboEdit6,  settings->ComboEdit7,  settings->ComboEdit8, settings->ComboEdit9, settings->ComboEdit10,
        settings->ComboEdit11, settings->ComboEdit12, settings->ComboEdit13};
    for (int k = 0; k < editors.size(); ++k)
        editors[k]->setEditText(QStringLiteral("s%1").arg(k + 1));
}

// Every value the protocol takes from the pages set to `value`, the device names to `name`.
void FillEveryValue(const QString &value, const QString &name)
{
    ProjectGeneralPage *page = General();
    for (QLineEdit *edit : {page->Edit2, page->Edit3, page->Edit4, page->Edit5, page->Edit9, page->Edit10, page->Edit11,
                            page->Edit12, page->Edit13, page->Edit14})
        edit->setText(value);
    page->Memo1->setPlainText(value + "\n" + value);
    InterfacePage *information = Form1->TabItem11;
    for (QLabel *label : {information->Text17, information->Text19, information->Text21, information->Text22})
        label->setText(value);
    for (QComboBox *editor : Form1->TabItem13->findChildren<QComboBox *>(QRegularExpression("^ComboEdit\\d+$")))
        editor->setEditText(value);
    Form1->TabItem4->ListBox1->clear();
    AddDevices({"_OWD1  28FF4A1B0316045C  0  DS1820  " + name, "_OWD2  3A00000012345601  0  11340  " + name});
}

// The delivered template drawn with the values the pages hold.
QList<DrawCall> DrawnProtocol()
{
    RecordingCanvas canvas;
    ProtocolTemplateScanner(canvas, QImage())
        .ScanneHtmlNeu(fromMarkedOrWindows1252(FileBytes(Form1->ProgramDir + "Dateien/Vorlage.html")),
                       ProtocolProgress(), [](const QString &text) { return Form6->InsertMarken(text); });
    return canvas.Calls;
}

} // namespace

class ProtocolCreationTest : public QObject
{
    Q_OBJECT

    QTemporaryDir Files;
    QStringList Dialogs; // the dialogs asked, with their requests

    // A program folder with a product catalogue of its own; the template and logo stay the delivered ones.
    QString ProductFixture()
    {
        const QString folder = Files.filePath("program/");
        WriteBytes(folder + "Dateien/products.csv", "1820;Temperatursensor DS1820;0;0\r\n"
                                                    "111340;Same digits at the end;0;0\r\n"
                                                    "11340;Schaltaktor 8-fach 16 A;28011;0\r\n");
        return folder;
    }

private slots:
    void init()
    {
        QVERIFY(Files.isValid());
        Dialogs.clear();
    }

    void fixedPlaceholders_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("interfaceItem"); // empty: none chosen
        QTest::addColumn<bool>("udp");
        QTest::addColumn<QString>("interfaceText");
        QTest::addColumn<QString>("boxes");
        QTest::newRow("boxes ticked, TCP") << true << "ETHERNET" << false << "ETHERNET - TCP"
                                           << "[X] [X] [X]";
        QTest::newRow("boxes unticked, UDP") << false << "ETHERNET" << true << "ETHERNET - UDP"
                                             << "[  ] [  ] [  ]";
        QTest::newRow("serial port") << false << "ttyUSB0" << false << "COM"
                                     << "[  ] [  ] [  ]";
        QTest::newRow("no interface") << false << "" << false << ""
                                      << "[  ] [  ] [  ]";
    }
    // Every fixed token, in mixed case, gives its value HTML-escaped; a value is not searched for tokens, and
    // braces holding no token stay.
    void fixedPlaceholders()
    {
        QFETCH(bool, ticked);
        QFETCH(QString, interfaceItem);
        QFETCH(bool, udp);
        QFETCH(QString, interfaceText);
        QFETCH(QString, boxes);
        TestWindows windows(QLocale(QLocale::German, QLocale::Germany));
        FillPages();
        for (QCheckBox *box : {General()->CheckBox1, General()->CheckBox7, General()->CheckBox8})
            box->setChecked(ticked);
        InterfacePage *interfaces = Form1->TabItem11;
        if (interfaceItem.isEmpty()) {
            interfaces->ComboBox1->setCurrentIndex(-1);
        } else {
            if (interfaces->ComboBox1->findText(interfaceItem) < 0)
                interfaces->ComboBox1->addItem(interfaceItem);
            interfaces->ComboBox1->setCurrentText(interfaceItem);
        }
        (udp ? interfaces->RadioButton2 : interfaces->RadioButton1)->setChecked(true);

        const QList<std::pair<QString, QString>> expected{
            {"{REGISTER.NAME}", "Erika {DATE}"},
            {"{REGISTER.COMPANY}", "Elektro &lt;Muster&gt; &amp; Co"},
            {"{REGISTER.ADDRESS}", "Hauptstraße 1<br> 8000 Zürich"},
            {"{CUSTOMER.NAME}", "Jürgen &lt;b&gt;Weiß&lt;/b&gt;"},
            {"{CUSTOMER.COMPANY}", "Lager &amp; Logistik AG"},
            {"{CUSTOMER.ADDRESS}", "Industrieweg 12<br> 3000 Bern"},
            {"{PROJECT.DESC}", "Halle 3 &gt; Halle 2"},
            {"{PROJECT.ADDRESS}", "Tor 3"},
            {"{PROJECT.NOTE}", "Zeile A <br> Zeile B <br> Zeile C"},
            {"{1.1} {1.2} {1.3}", boxes},
            {"{DATE}", QDate::currentDate().toString("dd.MM.yyyy")},
            {"{CONTROLLER.ARTNO}", "1000120"},
            {"{CONTROLLER.SERNO}", "C-0004224"},
            {"{CONTROLLER.FW}", "V1.24_100"},
            {"{CONTROLLER.HW}", "HW 3"},
            {"{CONTROLLER.NO}", "17"},
            {"{CONTROLLER.IP}", interfaceText},
            {"{CONTROLLER.KALSEND}", "s1"},
            {"{CONTROLLER.KALSENDTIME}", "s2"},
            {"{CONTROLLER.KALREC}", "s3"},
            {"{CONTROLLER.KALRECTIME}", "s4"},
            {"{CONTROLLER.DATAPRINT}", "s5"},
            {"{CONTROLLER.DATATIME}", "s6"},
            {"{CONTROLLER.OWBPOLLTIME}", "s7"},
            {"{CONTROLLER.OWBSEARCH}", "s8"},
            {"{CONTROLLER.OWBSEARCHTIME}", "s9"},
            {"{CONTROLLER.OWBFORMAT}", "s10"},
            {"{CONTROLLER.DS2408INV}", "s11"},
            {"{CONTROLLER.OWDID}", "s12"},
            {"{CONTROLLER.DEBUG}", "s13"},
        };
        const QString unknown = MixedCase("{OWD_NO31} {NOTATOKEN} {DATE");
        QStringList lines, values;
        for (const auto &[tokens, value] : expected) {
            lines << "<p>" + MixedCase(tokens) + "</p>";
            values << "<p>" + value + "</p>";
        }
        lines << "<p>" + unknown + "</p>";
        values << "<p>" + unknown + "</p>";
        QCOMPARE(Form6->InsertMarken(lines.join(' ')).split(" <p>"), values.join(' ').split(" <p>"));
        QCOMPARE(ShownMessages(), QStringList());
    }

    void noteLines_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("html");
        QTest::newRow("LF") << "a\nb"
                            << "a <br> b";
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a <br> b";
        QTest::newRow("CR") << "a\rb"
                            << "a <br> b";
        QTest::newRow("mixed, empty line kept") << "a\r\n\rb<c>\n"
                                                << "a <br>  <br> b&lt;c&gt; <br> ";
    }
    void noteLines()
    {
        QFETCH(QString, note);
        QFETCH(QString, html);
        QCOMPARE(ProtocolLines(note), html);
    }

    void tokensInTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in an attribute") << "<p title='{A}'>{A}</p>"
                                         << "<p title='{A}'>a&lt;b</p>";
        QTest::newRow("in a tag") << "<td {A} valign=top>{a}"
                                  << "<td {A} valign=top>a&lt;b";
        QTest::newRow("after a tag that is never closed") << "{A} <p {A}"
                                                          << "a&lt;b <p {A}";
        QTest::newRow("after a > that closes no tag") << "x > {A}"
                                                      << "x > a&lt;b";
    }
    // A value is only ever text: a token inside a tag stays as it is.
    void tokensInTags()
    {
        QFETCH(QString, text);
        QFETCH(QString, filled);
        QCOMPARE(ReplacePlaceholders(text, {{"{A}", ProtocolText("a<b")}}), filled);
    }

    // Values that look like markup, in every field and device name, leave the delivered template's layout as plain
    // values leave it, and show as typed.
    void hostileValues_layoutAsWithPlainValues()
    {
        TestWindows windows;
        const QString value = "x rowspan=3 style='font-size:2147483647.0pt'> <b>{DATE}</b> &lt; </td>";
        const QString name = "<td rowspan=3>{DATE}";
        FillEveryValue("Klartext", "Geraetename");
        const QList<DrawCall> plain = DrawnProtocol();
        FillEveryValue(value, name);
        const QList<DrawCall> hostile = DrawnProtocol();

        QCOMPARE(Geometry(hostile), Geometry(plain));
        const QStringList shown = Words(hostile);
        QCOMPARE(shown, Words(plain).replaceInStrings("Klartext", value).replaceInStrings("Geraetename", name));
        QVERIFY(shown.join('\n').count(value) > 10);
    }

    void devicePlaceholders_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("filled"); // one line per listed row; the rows after it up to 30 are empty
        QTest::newRow("five rows")
            << QStringList{"_OWD1  28FF4A1B0316045C  0  DS1820  Hall temperature", "_OWD2  FFFFFFFFFFFFFFFF  0  0  ",
                           "_OWD7  3A00000012345601  0  11340  A name of thirty characters!!",
                           "_OWD8  3A00000012345602  0  ABC  Pump <2> & more",
                           "_OWD9  3A00000012345603  0  11999  Unknown article"}
            << QStringList{"OWD1|28FF4A1B0316045C|DS1820|Hall temperature|Temperatursensor DS1820", "OWD2||0||",
                           "OWD7|3A00000012345601|11340|A name of thirty cha|Schaltaktor 8-fach 16 A",
                           "OWD8|3A00000012345602|ABC|Pump &lt;2&gt; &amp; more|",
                           "OWD9|3A00000012345603|11999|Unknown article|"};
        QTest::newRow("empty list") << QStringList() << QStringList();
    }
    // Rows are counted in list order, not by device number; the type comes from the exact article of the
    // catalogue, which is read on first need.
    void devicePlaceholders()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, filled);
        TestWindows windows;
        Form1->ProgramDir = ProductFixture();
        AddDevices(rows);
        QStringList lines, expected;
        for (int n = 1; n <= 30; ++n) {
            lines << MixedCase(
                QStringLiteral("{OWD_NO%1}|{OWD_SERIALNO%1}|{OWD_ARTICLENO%1}|{OWD_NAME%1}|{OWD_TYPE%1}").arg(n));
            expected << (n <= filled.size() ? filled[n - 1] : "||||");
        }
        QCOMPARE(Form6->InsertMarken(lines.join('\n')).split('\n'), expected);
        QCOMPARE(ShownMessages(), QStringList());
    }

    // Without a catalogue the types stay empty, and its absence is told once for the whole protocol.
    void missingCatalogue()
    {
        TestWindows windows;
        Form1->ProgramDir = Files.filePath("empty program/");
        AddDevices({"_OWD1  28FF4A1B0316045C  0  DS1820  A", "_OWD2  3A00000012345601  0  11340  B"});
        QCOMPARE(Form6->InsertMarken("{OWD_TYPE1}|{OWD_TYPE2}|{OWD_NAME2}"), QString("||B"));
        QCOMPARE(Form7->Shown.size(), 1);
        QVERIFY(Form7->Shown[0].Text.startsWith("Cannot open file"));
    }

    // The delivered template filled from the pages: the dialog's proposal, PdfDir, every value where a reader
    // finds it (a three-line note as three lines, markup characters as typed), no token left, and the new file
    // opened. The buttons are hidden and disabled while the conversion runs and the progress bar moves.
    void createPdf()
    {
        TestWindows windows(QLocale(QLocale::English, QLocale::UnitedStates));
        FillPages();
        Form1->TabItem11->Text19->setText("C/42");
        Form1->TabItem11->ComboBox1->setCurrentText("ETHERNET");
        Form1->TabItem11->RadioButton2->setChecked(true);
        AddDevices({"_OWD1  28FF4A1B0316045C  0  DS1820  Hall temperature",
                    "_OWD2  3A00000012345601  0  11340  Living <room> lights"});
        const QString pdf = Files.filePath("protocols/p1.pdf");
        QVERIFY(QDir().mkpath(Files.filePath("protocols")));
        AnswerFileDialogs(Dialogs, pdf, {});
        ProjectGeneralPage *page = General();
        QSet<QString> during; // the buttons' state whenever the progress bar moves
        connect(page->ProgressBar3, &QProgressBar::valueChanged, this, [&during, page](int value) {
            if (value > 0 && page->ProgressBar3->maximum() > 1000)
                during << QStringLiteral("opacity %1 %2, %3")
                              .arg(Opacity(page->Button52))
                              .arg(Opacity(page->Button51))
                              .arg(page->Button52->isEnabled() || page->Button51->isEnabled() ? "enabled" : "disabled");
        });

        Form1->CreatePDF();

        QCOMPARE(Dialogs.size(), 1);
        const QStringList request = Dialogs[0].split(" | ");
        QCOMPARE(request.mid(0, 4), (QStringList{"Dateiname eingeben:", "PDF-Datei (*.pdf)", "pdf", Form1->DataDir}));
        QVERIFY2(
            QRegularExpression("^Protocol_C_42_\\d{1,2}_\\d{1,2}_\\d{4}_\\d{5,6} [AP]M$").match(request[4]).hasMatch(),
            qPrintable(request[4]));
        QCOMPARE(Form1->PdfDir, Files.filePath("protocols/"));
        QCOMPARE(during, QSet<QString>{"opacity 0 0, disabled"});
        QCOMPARE(Opacity(page->Button52), 1.0);
        QVERIFY(page->Button51->isEnabled());
        QCOMPARE(page->ProgressBar3->value(), 0);
        QCOMPARE(windows.Opened, QList<QUrl>{QUrl::fromLocalFile(pdf)});
        QCOMPARE(ShownMessages(), QStringList());

        const QString text = PdfText(pdf);
        for (const QString &shown :
             QStringList{"Elektro <Muster> & Co", "Erika {DATE}", "Jürgen <b>Weiß</b>", "C/42", "s13",
                         "Hall temperature", "Temperatursensor DS1820", "Living <room> lights",
                         "Schaltaktor 8-fach 16 A", "28FF4A1B0316045C", "ETHERNET - UDP"})
            QVERIFY2(text.contains(shown), qPrintable(shown + " missing in:\n" + text));
        QVERIFY2(!text.contains('{') || text.count('{') == 1, qPrintable(text)); // only the one typed
        const QStringList lines = text.split('\n');
        QList<qsizetype> noteLines;
        for (const QString &note : QStringList{"Zeile A", "Zeile B", "Zeile C"}) {
            const auto line =
                std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l.contains(note); });
            QVERIFY2(line != lines.end(), qPrintable(note));
            noteLines << line - lines.begin();
        }
        QVERIFY2(noteLines[0] < noteLines[1] && noteLines[1] < noteLines[2], qPrintable(text));
    }

    // A failed conversion shows the converter's message and opens nothing, not even an older file of that name;
    // a desktop that cannot open the file is told; a cancelled dialog does nothing.
    void createPdfFailures()
    {
        TestWindows windows;
        const QString pdf = Files.filePath("older.pdf");
        WriteBytes(pdf, "older protocol");
        Form1->ProgramDir = Files.filePath("no template/");
        AnswerFileDialogs(Dialogs, pdf, {});
        Form1->CreatePDF();
        QCOMPARE(ShownMessages(), QStringList{"INFORMATION: Es ist ein Fehler beim Convertieren aufgetreten"});
        QCOMPARE(windows.Opened, QList<QUrl>());
        QCOMPARE(General()->ProgressBar3->value(), 0);
        QCOMPARE(Opacity(General()->Button51), 1.0);

        Form7->Shown.clear();
        Form1->ProgramDir = QString::fromUtf8(qgetenv("WORKBENCH_SOURCE_DIR")) + '/';
        DesktopOpen::Install([](const QUrl &) { return false; });
        Form1->CreatePDF();
        QCOMPARE(ShownMessages(), QStringList{"INFORMATION: Es ist ein Fehler beim Öffnen aufgetreten"});
        QVERIFY(RunProgram("pdfinfo", {pdf}).contains("Pages:"));

        Form7->Shown.clear();
        Dialogs.clear();
        const QString pdfDir = Form1->PdfDir;
        AnswerFileDialogs(Dialogs, {}, {});
        Form1->CreatePDF();
        QCOMPARE(Dialogs.size(), 1);
        QCOMPARE(Form1->PdfDir, pdfDir);
        QCOMPARE(ShownMessages(), QStringList());
    }

    // The open dialog starts in the last protocol folder while it exists; PdfDir stays as it is.
    void openButton()
    {
        TestWindows windows;
        const QString pdf = Files.filePath("open/p.pdf");
        WriteBytes(pdf, "%PDF");
        Form1->PdfDir = Files.filePath("open/");
        AnswerFileDialogs(Dialogs, {}, pdf);
        QTest::mouseClick(General()->Button51, Qt::LeftButton);
        QCOMPARE(Dialogs, QStringList{"Protocol auswählen: | Protocol (*.pdf) | pdf | " + Files.filePath("open/")});
        QCOMPARE(windows.Opened, QList<QUrl>{QUrl::fromLocalFile(pdf)});
        QCOMPARE(Form1->PdfDir, Files.filePath("open/"));

        Form1->PdfDir = Files.filePath("gone/");
        AnswerFileDialogs(Dialogs, {}, {});
        Form1->Button51Click();
        QCOMPARE(Dialogs.last(), "Protocol auswählen: | Protocol (*.pdf) | pdf | " + Form1->DataDir);
        QCOMPARE(windows.Opened.size(), 1);

        DesktopOpen::Install([](const QUrl &) { return false; });
        AnswerFileDialogs(Dialogs, {}, pdf);
        Form1->Button51Click();
        QCOMPARE(ShownMessages(), QStringList{"INFORMATION: Es ist ein Fehler beim Öffnen aufgetreten"});
    }

    // CREATE PDF PROTOCOL against the simulated controller: the load-all runs, the protocol is written at its end
    // and shows the controller's serial number and its devices.
    void endToEnd()
    {
        SimulatedLink link;
        QVERIFY(link.ConnectTcp());
        Form1->FirmwareCheckDelay = 0;
        Form1->Timer1Timer(); // the connection is shown
        General()->Edit10->setText("Kundin Beispiel");
        const QString pdf = Files.filePath("end to end.pdf");
        AnswerFileDialogs(Dialogs, pdf, {});

        QTest::mouseClick(General()->Button52, Qt::LeftButton);
        QCOMPARE(Form1->LoadAllState, 42);
        link.SecondsUntil([this] { return !Dialogs.isEmpty(); });
        QCOMPARE(Dialogs.size(), 1);
        QCOMPARE(link.Windows.Opened, QList<QUrl>{QUrl::fromLocalFile(pdf)});
        QCOMPARE(Tag(General()->Button52), 0);
        const QString text = PdfText(pdf);
        for (const QString &shown :
             QStringList{"C-0004224", "Kundin Beispiel", "Hall temperature", "Living room lights", "Shutters south",
                         "Dimmer kitchen", "Heating valve", "Temperatursensor DS1820"})
            QVERIFY2(text.contains(shown), qPrintable(shown + " missing in:\n" + text));
        QVERIFY(QString(RunProgram("pdfinfo", {pdf})).contains(QRegularExpression("Page size: +595 x 842 pts")));
    }
};

QTEST_MAIN(ProtocolCreationTest)
#include "protocol_creation_test.moc"
