#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <deque>

class QLabel;
class QPushButton;

// The one message and question window. Masks: 1 OK, 2 NO, 4 YES; callers use 1, 6 and 0 (a note that does not wait).
class TForm7 : public QDialog
{
    Q_OBJECT
public:
    enum Answer : quint8 { AnswerOk = 1, AnswerNo = 2, AnswerYes = 4 };

    struct ShownMessage
    {
        QString Caption;
        QString Text;
        quint8 Buttons;
    };

    explicit TForm7(QWidget *parent = nullptr);

    quint8 MyShow(const QString &caption, const QString &text, quint8 buttons);
    // Closes a note shown with mask 0; a question that a caller waits for is left alone.
    void CloseNote();

    QLabel *Text133;
    QPushButton *Button1; // OK
    QPushButton *Button2; // NO
    QPushButton *Button3; // YES

    // Headless flows: while scripted, a question or message is recorded and answered from the queue instead of
    // waiting; an empty queue answers as a close without a button would.
    void ScriptAnswers(std::initializer_list<quint8> answers);
    void StopScript();
    bool Scripted() const { return ScriptOn; }
    QList<ShownMessage> Shown;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    quint8 AnswerWithoutButton() const;
    void PrepareButtons(quint8 buttons);
    void Answered(quint8 answer);

    quint8 AnswerBits = 0;
    quint8 ShownButtons = 0;
    bool Waiting = false;
    bool ScriptOn = false;
    std::deque<quint8> ScriptQueue;
    QPointer<TForm7> NestedNote;
};
