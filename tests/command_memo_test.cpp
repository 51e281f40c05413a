#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include "link/command_memo.h"
#include "link/memo_batch.h"

namespace {

QStringList Numbered(int from, int to, const QString &prefix = "L")
{
    QStringList lines;
    for (int i = from; i < to; ++i)
        lines.append(prefix + QString::number(i));
    return lines;
}

QStringList Held(const CommandMemo &memo)
{
    const QString text = memo.toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// Just behind the place before character index of line row (counted from the top of the view, no wrapping) is shown.
QPoint PointOf(const CommandMemo &memo, int row, const QString &line, qsizetype index)
{
    const QFontMetrics metrics(memo.font());
    const int margin = 4;
    return QPoint(margin + metrics.horizontalAdvance(line.left(index)) + 1,
                  margin + row * metrics.lineSpacing() + metrics.height() / 2);
}

} // namespace

class CommandMemoTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CommandMemo> Memo;

private slots:
    void init()
    {
        Memo = std::make_unique<CommandMemo>();
        Memo->setFont(QFont("Arial", 13));
        Memo->resize(400, 200);
        Memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(Memo.get()));
    }

    void cleanup() { Memo.reset(); }

    // Batches of received lines: the memo keeps its last 500, trimmed before the batch's separation line.
    void batchesKeepTheLast500Lines_data()
    {
        QTest::addColumn<QList<int>>("batches");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");

        QTest::newRow("small batches") << QList<int>{3, 4} << false << 7 << "L0"
                                       << "L6";
        QTest::newRow("one huge batch") << QList<int>{1200} << false << 500 << "L700"
                                        << "L1199";
        QTest::newRow("separated batches") << QList<int>{2, 2} << true << 6 << "L0"
                                           << "---";
        QTest::newRow("separator after a full memo") << QList<int>{400, 300} << true << 501 << "L201"
                                                     << "---";
        QTest::newRow("an old separator goes like a line") << QList<int>{1, 499, 1} << true << 501 << "L2"
                                                           << "---";
    }

    void batchesKeepTheLast500Lines()
    {
        QFETCH(QList<int>, batches);
        QFETCH(bool, separate);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);

        MemoBatch batch;
        int next = 0;
        for (int size : batches) {
            for (const QString &line : Numbered(next, next + size))
                batch.Add(line);
            next += size;
            batch.AppendTo(Memo.get(), true, separate);
        }
        const QStringList held = Held(*Memo);
        QCOMPARE(held.size(), count);
        QCOMPARE(Memo->LineCount(), count);
        QCOMPARE(held.first(), first);
        QCOMPARE(held.last(), last);
        QVERIFY(Memo->ShowsLine(count - 1));
    }

    void appendedTextIsBoundedToo()
    {
        for (const QString &line : Numbered(0, 600))
            Memo->appendPlainText(line);
        QCOMPARE(Memo->LineCount(), 501);
        QCOMPARE(Held(*Memo).first(), QString("L99"));
    }

    // A memo that shows its end goes on showing it; one scrolled back stays where the user put it.
    void showEnd()
    {
        Memo->AppendLines(Numbered(0, 100), CommandMemoMaxLines, true);
        QVERIFY(Memo->ShowsLine(99));
        QVERIFY(!Memo->ShowsLine(0));

        // A line wider than the memo wraps, and all of its rows are shown.
        Memo->AppendLines({QString("word ").repeated(60)}, CommandMemoMaxLines, true);
        QVERIFY(Memo->ShowsLine(100));

        QTest::keyClick(Memo.get(), Qt::Key_Home);
        QVERIFY(Memo->ShowsLine(0));
        Memo->AppendLines(Numbered(200, 210), CommandMemoMaxLines, false);
        Memo->appendPlainText("not followed");
        QVERIFY(Memo->ShowsLine(0));

        QTest::keyClick(Memo.get(), Qt::Key_End);
        Memo->appendPlainText("followed");
        QVERIFY(Memo->ShowsLine(Memo->LineCount() - 1));

        // Scrolling by keys and wheel moves off the end; a batch that shows its end comes back to it.
        QScrollBar *bar = Memo->verticalScrollBar();
        QTest::keyClick(Memo.get(), Qt::Key_PageUp);
        QCOMPARE(bar->value(), bar->maximum() - bar->pageStep());
        QWheelEvent wheel(QPointF(10, 10), Memo->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Memo->viewport(), &wheel);
        QCOMPARE(bar->value(), bar->maximum() - bar->pageStep() - 3);
        Memo->AppendLines({"batch"}, CommandMemoMaxLines, true);
        QVERIFY(Memo->ShowsLine(Memo->LineCount() - 1));
        QCOMPARE(bar->value(), bar->maximum());
    }

    void keysSelectAndCopy_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("selected");

        QTest::newRow("select all") << QKeySequence(QKeySequence::SelectAll) << "_RUN|1\n>>> get,sys,info\n_ERR|5|";
        QTest::newRow("shift+home from the end") << QKeySequence(Qt::SHIFT | Qt::Key_Home) << "_ERR|5|";
        QTest::newRow("shift+left twice") << QKeySequence(Qt::SHIFT | Qt::Key_Left, Qt::SHIFT | Qt::Key_Left) << "5|";
        QTest::newRow("shift+up") << QKeySequence(Qt::SHIFT | Qt::Key_Up) << ",sys,info\n_ERR|5|";
        QTest::newRow("shift+left across a line end")
            << QKeySequence(Qt::SHIFT | Qt::Key_Home, Qt::SHIFT | Qt::Key_Left) << "\n_ERR|5|";
        QTest::newRow("to the start of the text")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Home) << "_RUN|1\n>>> get,sys,info\n_ERR|5|";
    }

    void keysSelectAndCopy()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, selected);

        Memo->setPlainText("_RUN|1\n>>> get,sys,info\n_ERR|5|");
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(Memo.get(), keys);
        QCOMPARE(Memo->SelectedText(), selected);
        QTest::keySequence(Memo.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);
    }

    void mouseSelects()
    {
        const QStringList lines{"_RUN|1", "OWD3|TEMP 21.5 C", "_ERR|5|"};
        Memo->setPlainText(lines.join(u'\n'));
        QWidget *view = Memo->viewport();

        QTest::mouseDClick(view, Qt::LeftButton, {}, PointOf(*Memo, 1, lines[1], 11));
        QCOMPARE(Memo->SelectedText(), QString("21"));

        QTest::mousePress(view, Qt::LeftButton, {}, PointOf(*Memo, 0, lines[0], 0));
        QTest::mouseMove(view, PointOf(*Memo, 1, lines[1], 4));
        QTest::mouseRelease(view, Qt::LeftButton, {}, PointOf(*Memo, 1, lines[1], 4));
        QCOMPARE(Memo->SelectedText(), QString("_RUN|1\nOWD3"));

        // Shift and a click extend it; a click alone leaves nothing selected.
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, PointOf(*Memo, 2, lines[2], 4));
        QCOMPARE(Memo->SelectedText(), QString("_RUN|1\nOWD3|TEMP 21.5 C\n_ERR"));
        QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(*Memo, 2, lines[2], 4));
        QCOMPARE(Memo->SelectedText(), QString());

        // Lines that go keep the selection on the lines that stay.
        QTest::mouseDClick(view, Qt::LeftButton, {}, PointOf(*Memo, 2, lines[2], 1));
        Memo->AppendLines({"new"}, 2, false);
        QCOMPARE(Memo->SelectedText(), QString("_ERR"));
    }
};

QTEST_MAIN(CommandMemoTest)
#include "command_memo_test.moc"
