#include <QTest>

#include "link/line_splitter.h"

class LineSplitterTest : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("pending");

        QTest::newRow("CR LF ends each line") << QStringList{"abc\r\ndef\r\n"} << QStringList{"abc", "def"} << "";
        QTest::newRow("bare CR keeps the next character")
            << QStringList{"abc\rdef\r\n"} << QStringList{"abc", "def"} << "";
        QTest::newRow("empty lines are skipped") << QStringList{"\r\n\r\nabc\r\n\r\r\n"} << QStringList{"abc"} << "";
        QTest::newRow("LF inside a line is removed") << QStringList{"ab\ncd\r\n"} << QStringList{"abcd"} << "";
        QTest::newRow("unfinished tail is held") << QStringList{"abc\r\nde"} << QStringList{"abc"} << "de";
        QTest::newRow("LF without CR ends no line") << QStringList{"abc\n"} << QStringList{} << "abc\n";
        QTest::newRow("tail joins the next chunk")
            << QStringList{"abc\r\nde", "f\r\n"} << QStringList{"abc", "def"} << "";
        QTest::newRow("line end split between CR and LF")
            << QStringList{"abc\r", "\ndef\r\n"} << QStringList{"abc", "def"} << "";
        QTest::newRow("one character per chunk") << QStringList{"a", "b", "c", "\r\n"} << QStringList{"abc"} << "";
        QTest::newRow("boot loader marker line is dropped")
            << QStringList{"x\\AcroSBL y\r\nabc\r\n"} << QStringList{"abc"} << "";
        QTest::newRow("MODBUS data line ends with CR alone")
            << QStringList{"OWD3|MODBUS-DATA:0,21,\r"} << QStringList{"OWD3|MODBUS-DATA:0,21,"} << "";
    }

    void split()
    {
        QFETCH(QStringList, chunks);
        QFETCH(QStringList, lines);
        QFETCH(QString, pending);

        LineSplitter splitter;
        QStringList delivered;
        for (const QString &chunk : chunks)
            delivered += splitter.Split(chunk);
        QCOMPARE(delivered, lines);
        QCOMPARE(splitter.Pending(), pending);
    }

    void clearForgetsTheUnfinishedLine()
    {
        LineSplitter splitter;
        splitter.Split("de");
        splitter.Clear();
        QCOMPARE(splitter.Split("f\r\n"), QStringList{"f"});
    }

    void printableText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("printable");
        QTest::newRow("blank to tilde kept") << " !az~"
                                             << " !az~";
        QTest::newRow("controls and DEL removed") << QString("a\tb\x01"
                                                             "c\x7F")
                                                  << "abc";
        QTest::newRow("beyond ASCII removed") << QString::fromUtf8("T\u00e4st\u00b0C") << "TstC";
    }

    void printableText()
    {
        QFETCH(QString, line);
        QFETCH(QString, printable);
        QCOMPARE(PrintableText(line), printable);
    }
};

QTEST_APPLESS_MAIN(LineSplitterTest)
#include "line_splitter_test.moc"
