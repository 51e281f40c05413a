/*
 * Feeds text to the line splitter in various chunks and compares the lines that come out and the
 * tail that stays behind. A CR ends a line and an LF right after it belongs to the same line end,
 * even when it comes in a later chunk. Most tests go through Split(), which appends and then takes
 * all finished lines; the tests about waiting text call Append() directly so that lines pile up.
 * The last tests cover two free functions, one that shortens a text from the front and one that
 * strips characters.
 */
#include <QTest>

#include "link/line_splitter.h"

namespace {

// NextLine() returns false once no finished line is left, which ends the loop; an unfinished tail
// stays in the splitter for the next call. With an empty chunk this only collects what is already
// waiting.
QStringList Split(LineSplitter &splitter, QStringView chunk)
{
    splitter.Append(chunk);
    QStringList lines;
    for (QString line; splitter.NextLine(line);)
        lines.append(line);
    return lines;
}

} // namespace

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
        // Only an LF may be swallowed after the CR. Skipping one character blindly would turn
        // "def" into "ef".
        QTest::newRow("bare CR keeps the next character")
            << QStringList{"abc\rdef\r\n"} << QStringList{"abc", "def"} << "";
        QTest::newRow("empty lines are skipped") << QStringList{"\r\n\r\nabc\r\n\r\r\n"} << QStringList{"abc"} << "";
        QTest::newRow("LF inside a line is removed") << QStringList{"ab\ncd\r\n"} << QStringList{"abcd"} << "";
        QTest::newRow("unfinished tail is held") << QStringList{"abc\r\nde"} << QStringList{"abc"} << "de";
        // The LF is still there in the pending text, whereas the finished line "ab\ncd" above has
        // lost it: it is taken out on delivery, not on arrival.
        QTest::newRow("LF without CR ends no line") << QStringList{"abc\n"} << QStringList{} << "abc\n";
        QTest::newRow("tail joins the next chunk")
            << QStringList{"abc\r\nde", "f\r\n"} << QStringList{"abc", "def"} << "";
        // The second chunk starts with the LF of a line already ended. It must neither yield an
        // empty line nor stick to the front of "def".
        QTest::newRow("line end split between CR and LF")
            << QStringList{"abc\r", "\ndef\r\n"} << QStringList{"abc", "def"} << "";
        QTest::newRow("one character per chunk") << QStringList{"a", "b", "c", "\r\n"} << QStringList{"abc"} << "";
        // The whole line goes, with the text before and after the marker, and the line after it is
        // unharmed.
        QTest::newRow("boot loader marker line is dropped")
            << QStringList{"x\\AcroSBL y\r\nabc\r\n"} << QStringList{"abc"} << "";
        // The line has to come out with nothing following the CR; a splitter that waited to see
        // whether an LF comes would hold it back.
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
            delivered += Split(splitter, chunk);
        QCOMPARE(delivered, lines);
        QCOMPARE(splitter.Pending(), pending);
    }

    void linesNotTakenWaitForTheNextTurn()
    {
        LineSplitter splitter;
        // Two finished lines and the tail "c" go in, but only "a" is taken. "b" must then come out
        // ahead of "cd", which the next chunk completes.
        splitter.Append(u"a\r\nb\r\nc");
        QString line;
        QVERIFY(splitter.NextLine(line));
        QCOMPARE(line, QString("a"));
        QVERIFY(splitter.HasLineEnd());
        QCOMPARE(Split(splitter, u"d\r\n"), (QStringList{"b", "cd"}));
        QVERIFY(!splitter.HasLineEnd());
    }

    void clearForgetsTheUnfinishedLine()
    {
        LineSplitter splitter;
        // This takes "a" and leaves "de" behind. Without the Clear() the next line would be "def".
        Split(splitter, u"a\r\nde");
        splitter.Clear();
        QCOMPARE(Split(splitter, u"f\r\n"), QStringList{"f"});
    }

    // However the text comes in, a line longer than the limit is delivered cut and marked, and the rest of it
    // is neither delivered nor held.
    void overlongLineIsCut_data()
    {
        QTest::addColumn<int>("chunkSize");
        QTest::newRow("one chunk") << 0;
        QTest::newRow("small chunks") << 1000;
        QTest::newRow("one character at a time") << 1;
    }
    void overlongLineIsCut()
    {
        QFETCH(int, chunkSize);
        const qsizetype limit = LineSplitter::MaxLineLength;
        // The long line has four times the allowed length. Its first part is all x and the rest
        // all y, so a cut at the wrong place shows up as a y or a missing x; the short lines
        // around it must survive.
        const QString text = "_A|1\r\n" + QString(limit, u'x') + QString(3 * limit, u'y') + "\r\n_B|2\r\n";
        LineSplitter splitter;
        QStringList delivered;
        qsizetype held = 0;
        for (qsizetype at = 0; at < text.size(); at += chunkSize > 0 ? chunkSize : text.size()) {
            delivered += Split(splitter, QStringView(text).mid(at, chunkSize > 0 ? chunkSize : text.size()));
            // Measured after every chunk, since the excess must be thrown away as it arrives and
            // not only when the line ends.
            held = qMax(held, splitter.Pending().size());
        }
        QCOMPARE(delivered, (QStringList{"_A|1", QString(limit, u'x') + LineSplitter::CutMark, "_B|2"}));
        QVERIFY(held <= limit);
    }

    void tooMuchWaitingDropsTheOldestWholeLines()
    {
        LineSplitter splitter;
        // Each line is 100 characters with its CR, so a dropped count divisible by 100 means that
        // only whole lines went.
        const QString line = QString(99, u'z') + '\r';
        qsizetype appended = 0;
        // Stops at the first total above the limit, so at least one line has to be dropped.
        while (appended <= LineSplitter::MaxWaiting) {
            splitter.Append(line);
            appended += line.size();
        }
        splitter.Append(u"_LAST|1\r\n");
        const qsizetype dropped = splitter.TakeDropped();
        QVERIFY(dropped > 0);
        QCOMPARE(dropped % line.size(), 0);
        // TakeDropped() also resets the count, so a second call gives 0.
        QCOMPARE(splitter.TakeDropped(), 0);
        const QStringList kept = Split(splitter, {});
        QCOMPARE(kept.first(), line.chopped(1));
        QCOMPARE(kept.last(), QString("_LAST|1"));
        // The 1 is the "_LAST" line. With 1000 characters appended and 200 dropped, 8 lines of z
        // and that one would remain, 9 in all.
        QCOMPARE(kept.size(), (appended - dropped) / line.size() + 1);
    }

    void dropOldestLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QString>("left");
        QTest::newRow("fits") << "a\rb\r" << 4 << "a\rb\r";
        QTest::newRow("whole first line") << "aa\rbb\rcc\r" << 6 << "bb\rcc\r";
        // Dropping "aa\r" leaves 6 characters, still more than 5, so "bb\r" goes too and only 3
        // are left. The number to keep is an upper bound.
        QTest::newRow("never half a line") << "aa\rbb\rcc\r" << 5 << "cc\r";
        // Without a line end to cut at, the text is cut by characters: 4 go and the last 2 stay.
        QTest::newRow("no line end at all") << "abcdef" << 2 << "ef";
    }
    void dropOldestLines()
    {
        QFETCH(QString, text);
        QFETCH(int, keep);
        QFETCH(QString, left);
        // Taken beforehand, because DropOldestLines() shortens the text in place and returns how
        // many characters it removed.
        const qsizetype size = text.size();
        QCOMPARE(DropOldestLines(text, keep), size - left.size());
        QCOMPARE(text, left);
    }

    void printableText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("printable");
        QTest::newRow("blank to tilde kept") << " !az~"
                                             << " !az~";
        // The literal is split after \x01 because a hex escape takes in every hex digit that
        // follows; joined, "\x01c" would be the single character 0x1C.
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
