/*
 * Builds the support-mail form and, on request, starts the load-all sequence that leads to the
 * mail. The form sends nothing itself: Button45Click asks for consent, checks that controller data
 * can be had, calls StartLoadAll and closes. The main window fetches the typed text later through
 * MessageText, so the form and its Memo1 must outlive the closing.
 */
#include "services/support_mail_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/background_fill.h"
#include "link/message_dialog.h"
#include "projects/load_all_request.h"
#include "services/help_support_page.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

namespace {

constexpr QSize ClientSize(640, 480);

} // namespace

TForm8::TForm8()
    : SecondaryWindow("Form8", "SUPPORTMAIL", ClientSize)
{
    // CustomizeWindowHint drops the default title bar buttons, so just the hints named here apply:
    // there is no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    // The colour theme repaints this background at start.
    BackgroundFill::Behind("Rectangle15", {this})->SetGradient(0xFFFFFFFF, 0xFFFFFFFF, 0xFF387B3C);

    MessageGroup = new QGroupBox("MESSAGE", this);
    Memo1 = Named(new QPlainTextEdit(MessageGroup), "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab goes on to the buttons, so the form works from the keyboard.
    Memo1->setTabChangesFocus(true);
    Button1 = Named(new QPushButton("CLEAR MESSAGE", MessageGroup), "Button1");
    Button45 = Named(new QPushButton("SEND SUPPORT E-MAIL", MessageGroup), "Button45");

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button45);
    auto *group = new QVBoxLayout(MessageGroup);
    group->addWidget(Memo1);
    group->addLayout(buttons);
    (new QVBoxLayout(this))->addWidget(MessageGroup);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button45, &QPushButton::clicked, this, [this] { Button45Click(); });
}

void TForm8::showEvent(QShowEvent *event)
{
    // Centring comes before the base class handles the event, and is repeated at each showing, so
    // a form the user has moved opens in the middle again.
    CentreOnScreen(this);
    SecondaryWindow::showEvent(event);
}

void TForm8::Button1Click()
{
    Memo1->clear();
}

QString TForm8::MessageText() const
{
    return Memo1->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// Controller data loaded before the connection was lost are enough: the load-all sequence then skips its requests.
void TForm8::Button45Click()
{
    // Tested ahead of the question, so the user is not asked for consent when the request would be
    // dropped anyway.
    if (RestoreOrWriteRuns(*Form1))
        return;
    const quint8 answer = Form7->MyShow(
        QStringLiteral("INFORMATION"),
        QStringLiteral("IF YOU CLICK \"YES\", THE NAME, COUNTRY, E-MAIL AND CONTROLLER DATA ARE TRANSMITTED."),
        TForm7::AnswerNo | TForm7::AnswerYes);
    // Any answer other than Yes counts as a refusal; the form stays open with its text.
    if (answer != TForm7::AnswerYes)
        return;
    // One missing part is enough to need the connection: with info and settings at 1 but the OWD
    // list at 0 and no connection shown, the user gets the note and the form stays open.
    const bool allLoaded = Form1->InfoLoaded == 1 && Form1->SettingsLoaded == 1 && Form1->OwdListLoaded == 1;
    if (Form1->ConnectionShown == 0 && !allLoaded) {
        Form7->MyShow(QStringLiteral("INFO"), QStringLiteral("PLEASE CONNECT TO CONTROLLER FIRST."), TForm7::AnswerOk);
        return;
    }
    StartLoadAll(*Form1, Form1->TabItem10->Button45);
    close();
}
