/*
 * Checks what the message dialog shows, where its focus goes and what MyShow returns. The third
 * argument of MyShow adds up the buttons: 1 is OK, 2 is No and 4 is Yes, so 6 asks a question, and
 * the answer is the value of the pressed button. With 0 it shows a note and returns at once. Since
 * a question or message blocks its caller, the cases queue their key presses and clicks first and
 * then call MyShow; only the last case uses scripted answers.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "link/message_dialog.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// Drives the real modal dialog: the actions run inside its event loop.
class MessageDialogTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

    // Must be called before MyShow: the zero timer fires only when an event loop runs, which is
    // then the dialog's own. Lambdas may capture locals by reference, as MyShow does not return
    // before they have closed the dialog.
    template <typename F> static void WhileShown(F action) { QTimer::singleShot(0, action); }

private slots:
    void init()
    {
        Windows = new TestWindows;
        // Ends scripted answering, in which MyShow takes its answers from a queue, so that the
        // dialog really opens and waits.
        Form7->StopScript();
    }
    void cleanup() { delete Windows; }

    void question_opensWithFocusOnNo_rightArrowThenEnterAnswersYes()
    {
        // The findings are stored and checked after MyShow returns, because a failing QVERIFY
        // inside the lambda would leave only the lambda, with the dialog still waiting.
        bool okHidden = false, noFocused = false;
        WhileShown([&] {
            okHidden = !Form7->Button1->isVisible() && Form7->Button2->isVisible() && Form7->Button3->isVisible();
            noFocused = Form7->focusWidget() == Form7->Button2;
            QTest::keyClick(Form7->Button2, Qt::Key_Right);
            QTest::keyClick(Form7->Button3, Qt::Key_Return);
        });
        QCOMPARE(Form7->MyShow("QUESTION", "GO ON?", 6), quint8(4));
        QVERIFY(okHidden);
        QVERIFY(noFocused);
        QCOMPARE(Form7->windowTitle(), QString("QUESTION"));
        QCOMPARE(Form7->Text133->text(), QString("GO ON?"));
    }

    void leftArrowOnYesReturnsToNo()
    {
        WhileShown([] {
            Form7->Button3->setFocus();
            QTest::keyClick(Form7->Button3, Qt::Key_Left);
            QTest::keyClick(Form7->Button2, Qt::Key_Space);
        });
        QCOMPARE(Form7->MyShow("QUESTION", "GO ON?", 6), quint8(2));
    }

    void message_onlyOkFocused_answersOk()
    {
        bool onlyOk = false;
        WhileShown([&] {
            onlyOk = Form7->Button1->isVisible() && !Form7->Button2->isVisible() && !Form7->Button3->isVisible() &&
                     Form7->focusWidget() == Form7->Button1;
            Form7->Button1->click();
        });
        QCOMPARE(Form7->MyShow("INFORMATION", "DONE.", 1), quint8(1));
        QVERIFY(onlyOk);
    }

    void closedWithoutButton_questionAnswersNo_messageAnswersOk_escapeDoesNothing()
    {
        WhileShown([] {
            // Escape must leave the dialog open, so the answer comes from close() alone: 2 (No)
            // for a question, so that closing never agrees to a deletion, and 1 (OK) for a plain
            // message.
            QTest::keyClick(Form7, Qt::Key_Escape);
            QVERIFY(Form7->isVisible());
            Form7->close();
        });
        QCOMPARE(Form7->MyShow("QUESTION", "DELETE?", 6), quint8(2));
        WhileShown([] { Form7->close(); });
        QCOMPARE(Form7->MyShow("INFORMATION", "NOTE.", 1), quint8(1));
    }

    void note_returnsAtOnce_thenMessageReplacesIt()
    {
        // A note has no buttons and does not block, so the window can be inspected right after the
        // call. The message that follows reuses the same window and makes it modal.
        QCOMPARE(Form7->MyShow("INFO", "PLEASE WAIT", 0), quint8(0));
        QVERIFY(Form7->isVisible());
        QVERIFY(!Form7->Button1->isVisible() && !Form7->Button2->isVisible() && !Form7->Button3->isVisible());
        bool modalMessage = false;
        WhileShown([&] {
            modalMessage = Form7->isModal() && Form7->Button1->isVisible();
            Form7->Button1->click();
        });
        QCOMPARE(Form7->MyShow("INFORMATION", "DONE.", 1), quint8(1));
        QVERIFY(modalMessage);
        QVERIFY(!Form7->isVisible());
        // A note after a message is again a note: the main window stays usable while a sequence shows it.
        Form7->MyShow("INFO", "PLEASE WAIT", 0);
        QVERIFY(Form7->isVisible());
        QVERIFY(!Form7->isModal());
        Form7->CloseNote();
    }

    void questionAskedWhileAnotherWaits_getsItsOwnWindow()
    {
        quint8 inner = 0;
        WhileShown([&] {
            // A timer step asks while the first question still waits.
            WhileShown([] {
                // This timer is queued before the second MyShow and so runs in the nested loop,
                // where the active modal widget is the inner dialog. It has to be another TForm7,
                // or the second question would overwrite the text of the first. The inner one is
                // answered first, then the outer.
                auto *nested = qobject_cast<TForm7 *>(QApplication::activeModalWidget());
                QVERIFY(nested && nested != Form7);
                nested->Button3->click();
            });
            inner = Form7->MyShow("WARNING", "SECOND?", 6);
            QCOMPARE(Form7->Text133->text(), QString("FIRST?"));
            QVERIFY(Form7->isVisible());
            Form7->Button3->click();
        });
        QCOMPARE(Form7->MyShow("QUESTION", "FIRST?", 6), quint8(4));
        QCOMPARE(inner, quint8(4));
    }

    void answerIsResetOnEveryCall()
    {
        WhileShown([] { Form7->Button3->click(); });
        QCOMPARE(Form7->MyShow("QUESTION", "A?", 6), quint8(4));
        // The Yes (4) of the question before must not linger: a note returns 0.
        QCOMPARE(Form7->MyShow("INFO", "NOTE", 0), quint8(0));
        Form7->CloseNote();
    }

    void centredOverMainWindow()
    {
        // Odd sizes bring the rounding into play: 137 + 500.5 - 220 = 417.5 gives x = 418, and 91
        // + 350 - 63.5 = 377.5 gives y = 378, for a dialog of 440 x 127.
        Form1->setGeometry(137, 91, 1001, 700);
        WhileShown([] { Form7->Button1->click(); });
        Form7->MyShow("INFORMATION", "X", 1);
        const QRect main = Form1->geometry();
        QCOMPARE(Form7->x(), qRound(main.left() + main.width() / 2.0 - 440 / 2.0));
        QCOMPARE(Form7->y(), qRound(main.top() + main.height() / 2.0 - 127 / 2.0));
    }

    void scripted_recordsAndAnswersFromQueue()
    {
        // One answer is queued, so the first question gets 4. With the queue empty, a question
        // falls back to No (2) and a message to OK (1), and all three calls are recorded in Shown.
        Form7->ScriptAnswers({4});
        QCOMPARE(Form7->MyShow("QUESTION", "ONE?", 6), quint8(4));
        QCOMPARE(Form7->MyShow("QUESTION", "TWO?", 6), quint8(2));
        QCOMPARE(Form7->MyShow("INFORMATION", "THREE", 1), quint8(1));
        QCOMPARE(Form7->Shown.size(), 3);
        QCOMPARE(Form7->Shown[1].Text, QString("TWO?"));
    }
};

QTEST_MAIN(MessageDialogTest)
#include "message_dialog_test.moc"
