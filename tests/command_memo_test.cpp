#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include "accessibility_events.h"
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

// Adds the next size numbered lines to a batch.
void AddNumbered(MemoBatch &batch, int &next, int size)
{
    for (const QString &line : Numbered(next, next + size))
        batch.Add(line);
    next += size;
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

QAccessibleInterface *Accessible(CommandMemo &memo)
{
    return QAccessible::queryAccessibleInterface(&memo);
}

QAccessibleTextInterface *AccessibleText(CommandMemo &memo)
{
    return Accessible(memo)->textInterface();
}

// The accessible selection must be the one the memo shows, with the caret at one of its ends.
void VerifyAccessibleSelection(CommandMemo &memo)
{
    QAccessibleTextInterface *text = AccessibleText(memo);
    const QString selected = memo.SelectedText();
    QCOMPARE(text->selectionCount(), selected.isEmpty() ? 0 : 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), selected);
    if (!selected.isEmpty())
        QVERIFY(text->cursorPosition() == start || text->cursorPosition() == end);
}

// The selection the user just made was announced.
void VerifySelectionAnnounced(CommandMemo &memo, const AccessibilityEvents &listener)
{
    int start = -1;
    int end = -1;
    AccessibleText(memo)->selection(0, &start, &end);
    QVERIFY(!listener.Events.isEmpty());
    QCOMPARE(listener.Events.last().Type, QAccessible::TextSelectionChanged);
    QCOMPARE(listener.Events.last().Position, start);
    QCOMPARE(listener.Events.last().End, end);
}

} // namespace

class CommandMemoTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CommandMemo> Memo;
    std::unique_ptr<AccessibilityEvents> Listener;

private slots:
    void init()
    {
        Memo = std::make_unique<CommandMemo>();
        Memo->setFont(QFont("Arial", 13));
        Memo->resize(400, 200);
        Memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(Memo.get()));
        Listener = std::make_unique<AccessibilityEvents>();
    }

    void cleanup()
    {
        Memo.reset();
        Listener.reset();
    }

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
            AddNumbered(batch, next, size);
            batch.AppendTo(Memo.get(), true, separate);
        }
        const QStringList held = Held(*Memo);
        QCOMPARE(held.size(), count);
        QCOMPARE(Memo->LineCount(), count);
        QCOMPARE(held.first(), first);
        QCOMPARE(held.last(), last);
        QVERIFY(Memo->ShowsLine(count - 1));
    }

    // Screen readers hold a copy of the text that they keep up to date from the changes they are told of: each batch
    // tells what went and what came once, and the copy stays the memo's text, also across the cut to 500 lines.
    void accessibleTextFollowsBatches_data() { batchesKeepTheLast500Lines_data(); }

    void accessibleTextFollowsBatches()
    {
        QFETCH(QList<int>, batches);
        QFETCH(bool, separate);

        MemoBatch batch;
        QString heard;
        int next = 0;
        for (int size : batches) {
            AddNumbered(batch, next, size);
            Listener->Events.clear();
            batch.AppendTo(Memo.get(), true, separate);
            QCOMPARE(Listener->Count(QAccessible::TextInserted), 1);
            QVERIFY(Listener->Count(QAccessible::TextRemoved) <= 1);
            heard = Listener->Applied(heard);
            QCOMPARE(heard, Memo->toPlainText());
            QAccessibleTextInterface *text = AccessibleText(*Memo);
            QCOMPARE(text->characterCount(), Memo->toPlainText().size());
            QCOMPARE(text->text(0, text->characterCount()), Memo->toPlainText());
            QCOMPARE(text->cursorPosition(), text->characterCount());
        }

        // Cleared before a batch, as "SHOW ONLY CURRENT DATA" does: all of it went, the new batch came.
        Listener->Events.clear();
        Memo->clear();
        batch.Add("_RUN|1");
        batch.AppendTo(Memo.get(), true, separate);
        QCOMPARE(Listener->Count(QAccessible::TextRemoved), 1);
        QCOMPARE(Listener->Count(QAccessible::TextInserted), 1);
        QCOMPARE(Listener->Applied(heard), Memo->toPlainText());

        // A batch without lines changes nothing and says nothing.
        Listener->Events.clear();
        batch.AppendTo(Memo.get(), false, false);
        QVERIFY(Listener->Events.isEmpty());
    }

    void accessibleRoleAndState()
    {
        QAccessibleInterface *memo = Accessible(*Memo);
        QVERIFY(memo != nullptr);
        QCOMPARE(memo->role(), QAccessible::EditableText);
        QVERIFY(memo->state().readOnly);
        QVERIFY(memo->state().multiLine);
        QVERIFY(memo->state().focusable);
        QVERIFY(memo->textInterface() != nullptr);
        Memo->setPlainText("_RUN|1\n_ERR|5|");
        QCOMPARE(memo->text(QAccessible::Value), Memo->toPlainText());
    }

    // Reading by character, word and line around an offset, on a memo that has already dropped its oldest lines.
    void accessibleTextAroundAnOffset_data()
    {
        QTest::addColumn<QString>("at");   // the offset is where this text starts in the memo
        QTest::addColumn<int>("shift");    // and this many characters on
        QTest::addColumn<int>("boundary"); // QAccessible::TextBoundaryType
        QTest::addColumn<int>("where");    // -1 before, 0 at, 1 after
        QTest::addColumn<QString>("expected");

        const int character = QAccessible::CharBoundary;
        const int word = QAccessible::WordBoundary;
        const int line = QAccessible::LineBoundary;
        QTest::newRow("the line of a character") << ">>> get" << 5 << line << 0 << ">>> get,sys,info\n";
        QTest::newRow("the line at its start") << "OWD3" << 0 << line << 0 << "OWD3|TEMP 21.5 C\n";
        QTest::newRow("the line at its end") << "|TEMP" << 11 << line << 0 << "OWD3|TEMP 21.5 C\n";
        QTest::newRow("the last line") << "_ERR" << 2 << line << 0 << "_ERR|5|";
        QTest::newRow("the line before") << "OWD3" << 3 << line << -1 << ">>> get,sys,info\n";
        QTest::newRow("the line after") << ">>> get" << 1 << line << 1 << "OWD3|TEMP 21.5 C\n";
        QTest::newRow("no line after the last") << "_ERR" << 1 << line << 1 << "";
        QTest::newRow("a word") << "TEMP" << 2 << word << 0 << "TEMP";
        QTest::newRow("a character") << "TEMP" << 2 << character << 0 << "M";
        QTest::newRow("the character before") << "TEMP" << 2 << character << -1 << "E";
    }

    void accessibleTextAroundAnOffset()
    {
        QFETCH(QString, at);
        QFETCH(int, shift);
        QFETCH(int, boundary);
        QFETCH(int, where);
        QFETCH(QString, expected);

        Memo->AppendLines(Numbered(0, 600), CommandMemoMaxLines, true);
        Memo->AppendLines({"_RUN|1", ">>> get,sys,info", "OWD3|TEMP 21.5 C", "_ERR|5|"}, CommandMemoMaxLines, true);
        const QString text = Memo->toPlainText();
        const int offset = int(text.indexOf(at)) + shift;
        QAccessibleTextInterface *accessible = AccessibleText(*Memo);
        const auto type = QAccessible::TextBoundaryType(boundary);
        int start = -1;
        int end = -1;
        const QString found = where < 0   ? accessible->textBeforeOffset(offset, type, &start, &end)
                              : where > 0 ? accessible->textAfterOffset(offset, type, &start, &end)
                                          : accessible->textAtOffset(offset, type, &start, &end);
        QCOMPARE(found, expected);
        if (!expected.isEmpty())
            QCOMPARE(text.mid(start, end - start), expected);
    }

    // Where a character is drawn and which character lies under a point, as magnifiers and pointer reading ask.
    void accessibleGeometry()
    {
        Memo->setPlainText("_RUN|1\nOWD3|TEMP 21.5 C");
        QAccessibleTextInterface *text = AccessibleText(*Memo);
        const int offset = int(Memo->toPlainText().indexOf("TEMP"));
        const QRect rect = text->characterRect(offset);
        QVERIFY(rect.isValid());
        QCOMPARE(text->offsetAtPoint(rect.topLeft() + QPoint(1, rect.height() / 2)), offset);
        QCOMPARE(text->offsetAtPoint(Memo->viewport()->mapToGlobal(QPoint(-5, -5))), -1);

        // A line scrolled out of view has no place on the screen until it is brought into view.
        Memo->AppendLines(Numbered(0, 100), CommandMemoMaxLines, true);
        QVERIFY(text->characterRect(offset).isNull());
        text->scrollToSubstring(offset, offset + 4);
        QVERIFY(Memo->ShowsLine(1));
        QVERIFY(!text->characterRect(offset).isNull());
    }

    // A selection made by a screen reader is the memo's own: it is shown and copied.
    void accessibleSelectionIsTheMemos()
    {
        Memo->setPlainText("_RUN|1\n>>> get,sys,info\n_ERR|5|");
        QAccessibleTextInterface *text = AccessibleText(*Memo);
        text->setSelection(0, 4, 10);
        QCOMPARE(Memo->SelectedText(), QString("|1\n>>>"));
        VerifyAccessibleSelection(*Memo);
        QCOMPARE(text->cursorPosition(), 10);
        QTest::keySequence(Memo.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("|1\n>>>"));
        text->removeSelection(0);
        QCOMPARE(Memo->SelectedText(), QString());
        QCOMPARE(text->selectionCount(), 0);
        QCOMPARE(text->cursorPosition(), text->characterCount());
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
        VerifyAccessibleSelection(*Memo);
        VerifySelectionAnnounced(*Memo, *Listener);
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
        VerifyAccessibleSelection(*Memo);
        VerifySelectionAnnounced(*Memo, *Listener);

        // Shift and a click extend it; a click alone leaves nothing selected.
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, PointOf(*Memo, 2, lines[2], 4));
        QCOMPARE(Memo->SelectedText(), QString("_RUN|1\nOWD3|TEMP 21.5 C\n_ERR"));
        QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(*Memo, 2, lines[2], 4));
        QCOMPARE(Memo->SelectedText(), QString());

        // Lines that go keep the selection on the lines that stay.
        QTest::mouseDClick(view, Qt::LeftButton, {}, PointOf(*Memo, 2, lines[2], 1));
        Memo->AppendLines({"new"}, 2, false);
        QCOMPARE(Memo->SelectedText(), QString("_ERR"));
        VerifyAccessibleSelection(*Memo);
    }
};

QTEST_MAIN(CommandMemoTest)
#include "command_memo_test.moc"
