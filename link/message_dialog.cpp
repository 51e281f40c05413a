/*
 * Shows one fixed-size window either as a note, which returns 0 at once, or as a question, which
 * blocks in exec() until an answer is there. MyShow resets the answer and the buttons first; the
 * button slots then go through Answered, where done() ends the wait and MyShow returns AnswerBits.
 * While a question waits, further calls are passed to other TForm7 windows. In script mode nothing
 * blocks: calls are recorded in Shown and answers come from ScriptQueue.
 */
#include "link/message_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "link/background_fill.h"
#include "workbench/main_window.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("Form7");
    // Customised hints with only a title leave the title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(440, 127);
    // The colour theme repaints this background at start; a nested note takes the colours of the one window.
    const BackgroundFill *themed = Form7 ? Form7->findChild<BackgroundFill *>("Rectangle16") : nullptr;
    BackgroundFill::Behind("Rectangle16", {this})
        ->SetGradient(themed ? themed->Color() : 0xFFFFFFFF, themed ? themed->Point0() : 0xFFFFFFFF,
                      themed ? themed->Point1() : 0xFF387B3C);

    Text133 = new QLabel(this);
    Text133->setObjectName("Text133");
    Text133->setGeometry(3, 4, 430, 85);
    Text133->setFont(QFont("Arial"));
    Text133->setWordWrap(true);
    Text133->setAlignment(Qt::AlignCenter);

    const auto makeButton = [this](const char *name, const char *text, int x) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setGeometry(x, 96, 80, 24);
        button->setAutoDefault(true);
        button->installEventFilter(this);
        return button;
    };
    Button2 = makeButton("Button2", "NO", 88);
    Button1 = makeButton("Button1", "OK", 176);
    Button3 = makeButton("Button3", "YES", 264);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
}

quint8 TForm7::MyShow(const QString &caption, const QString &text, quint8 buttons)
{
    // A question asked while another one waits gets a window of its own, so the waiting caller keeps its answer.
    if (Waiting) {
        // Notes share one nested window that is kept for later ones; a nested question lives only
        // until its own call returns.
        if (buttons == 0) {
            if (!NestedNote)
                NestedNote = new TForm7(parentWidget());
            return NestedNote->MyShow(caption, text, 0);
        }
        TForm7 nested(parentWidget());
        return nested.MyShow(caption, text, buttons);
    }

    // Zero means not answered yet; closeEvent fills in a default only then.
    AnswerBits = 0;
    PrepareButtons(buttons);
    CentreOverMainWindow(this);
    setWindowTitle(caption);
    Text133->setText(text);

    if (ScriptOn) {
        Shown.append({caption, text, buttons});
        if (buttons == 0) {
            show();
            return AnswerBits;
        }
        // A note may still be on screen from an earlier call; a scripted question replaces it
        // without being shown.
        hide();
        AnswerBits = AnswerWithoutButton();
        if (!ScriptQueue.empty()) {
            AnswerBits = ScriptQueue.front();
            ScriptQueue.pop_front();
        }
        return AnswerBits;
    }

    if (buttons == 0) {
        show();
        return AnswerBits;
    }
    // Modality does not change on a visible window, so a note still showing is hidden before
    // exec().
    if (isVisible())
        hide();
    // exec() makes the window modal for this call only, so a later note leaves the main window usable.
    Waiting = true;
    exec();
    Waiting = false;
    return AnswerBits;
}

void TForm7::CloseNote()
{
    // The nested note is closed even while this window's own question waits.
    if (NestedNote)
        NestedNote->CloseNote();
    if (!Waiting && isVisible())
        hide();
}

void TForm7::ScriptAnswers(std::initializer_list<quint8> answers)
{
    ScriptOn = true;
    ScriptQueue.assign(answers);
}

void TForm7::StopScript()
{
    // Answers not used and the recorded messages go too, so Shown has to be read before this call.
    ScriptOn = false;
    ScriptQueue.clear();
    Shown.clear();
}

void TForm7::Button1Click()
{
    Answered(AnswerOk);
}
void TForm7::Button2Click()
{
    Answered(AnswerNo);
}
void TForm7::Button3Click()
{
    Answered(AnswerYes);
}

void TForm7::Answered(quint8 answer)
{
    AnswerBits = answer;
    // Only a waiting question has an exec() to end; for a note, hiding is enough.
    if (Waiting)
        done(answer);
    else
        hide();
}

quint8 TForm7::AnswerWithoutButton() const
{
    // Mask 6 contains the NO bit and gives AnswerNo; mask 1 does not and gives AnswerOk.
    return (ShownButtons & AnswerNo) ? AnswerNo : AnswerOk;
}

void TForm7::PrepareButtons(quint8 buttons)
{
    ShownButtons = buttons;
    Button1->setVisible(buttons & AnswerOk);
    Button2->setVisible(buttons & AnswerNo);
    Button3->setVisible(buttons & AnswerYes);
    if (buttons & AnswerOk)
        Button1->setFocus();
    // For mask 6 the focus lands on NO, so Enter pressed straight away does not confirm with YES.
    if (buttons & AnswerNo)
        Button2->setFocus();
}

void TForm7::closeEvent(QCloseEvent *event)
{
    if (AnswerBits == 0)
        AnswerBits = AnswerWithoutButton();
    // done() already hides the window and ends exec(), so the close event itself is refused.
    if (Waiting) {
        event->ignore();
        done(AnswerBits);
        return;
    }
    QDialog::closeEvent(event);
}

void TForm7::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel key: Escape must not close a question.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm7::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // NO stands left of YES, so Right leads to YES and Left back to NO. Returning true keeps
        // the key from the button's own handling.
        if (watched == Button2 && key == Qt::Key_Right && Button3->isVisible()) {
            Button3->setFocus();
            return true;
        }
        if (watched == Button3 && key == Qt::Key_Left && Button2->isVisible()) {
            Button2->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm7::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // The outline of drawRect reaches one pixel beyond the given width and height; without the
    // reduction the right and bottom edges would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
