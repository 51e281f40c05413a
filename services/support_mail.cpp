/*
 * Collects what the windows show, turns it into the support mail and hands it to the SMTP client,
 * for the main window TForm1. CreateSupportMail makes the client and wires the button that opens
 * the form. SendSupportmail loads the accounts, takes a Snapshot, builds subject and HTML text
 * from it and queues the mail. The widgets are read before the mail goes to the worker thread, so
 * that thread works on copies alone. CreateSupportMail has to run first, as SendSupportmail uses
 * the IdSMTP1 it creates. A missing account and a failed transfer end in the same note, each with
 * its own reason.
 */
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "projects/project_general_page.h"
#include "services/help_support_page.h"
#include "services/mail_message.h"
#include "services/service_accounts.h"
#include "services/smtp_client.h"
#include "services/support_mail_body.h"
#include "services/support_mail_window.h"
#include "workbench/control_events.h"
#include "workbench/list_rows.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

namespace {

MailRow Row(const QLabel *label, const QString &value)
{
    return {label->text(), value};
}

// Captions and values as the windows show them now, after the load-all sequence; settings edited but not written
// are sent as shown.
SupportMailContent Snapshot(const TForm1 &form)
{
    SupportMailContent content;
    const ProjectGeneralPage *installer = form.GENERAL;
    content.InstallerName = installer->Edit3->text();
    content.InstallerCountry = installer->Edit6->text();
    content.InstallerEmail = installer->Edit7->text();
    content.Message = Form8->MessageText();

    const InterfacePage *link = form.TabItem11;
    content.InformationCaption = link->InformationGroup->title();
    // The order here is the order in the mail. Text23 is the caption and Text22 its value, the
    // reverse of the numbering in the rows before it. The spin box gives its bare number, without
    // any prefix or suffix the box may show.
    content.Information = {
        Row(link->Text16, link->Text17->text()),   Row(link->Text18, link->Text19->text()),
        Row(link->Text20, link->Text21->text()),   Row(link->Text23, link->Text22->text()),
        Row(link->Text343, link->Text344->text()), Row(link->Text24, QString::number(link->SpinBox1->value()))};

    content.CommunicationCaption = link->GroupBox3->title();
    // With nothing chosen the index is -1; the row then keeps its caption and has an empty value.
    const int chosen = link->ComboBox1->currentIndex();
    content.Communication = {Row(link->Text25, chosen < 0 ? QString() : link->ComboBox1->itemText(chosen)),
                             Row(link->Text27, link->Edit1->text()), Row(link->Text29, link->NumberBox1->text())};
    // The two tests stand apart: with neither button checked, the mail has no row for Text33 at
    // all.
    if (link->RadioButton1->isChecked())
        content.Communication << Row(link->Text33, QStringLiteral("TCP"));
    if (link->RadioButton2->isChecked())
        content.Communication << Row(link->Text33, QStringLiteral("UDP"));

    const SettingsMainPage *settings = form.TabItem13;
    content.SettingsCaption = settings->GroupBox4->title();
    // Each caption is paired with its editor by hand, since the numbers do not run in step (Text30
    // goes with ComboEdit3, Text34 with ComboEdit4). A setting missing from this table is missing
    // from the mail.
    const std::pair<const QLabel *, const QComboBox *> editors[] = {
        {settings->Text26, settings->ComboEdit1},  {settings->Text28, settings->ComboEdit2},
        {settings->Text30, settings->ComboEdit3},  {settings->Text34, settings->ComboEdit4},
        {settings->Text35, settings->ComboEdit5},  {settings->Text36, settings->ComboEdit6},
        {settings->Text37, settings->ComboEdit7},  {settings->Text38, settings->ComboEdit8},
        {settings->Text39, settings->ComboEdit9},  {settings->Text40, settings->ComboEdit10},
        {settings->Text41, settings->ComboEdit11}, {settings->Text42, settings->ComboEdit12},
        {settings->Text43, settings->ComboEdit13}, {settings->Text270, settings->ComboEdit17},
        {settings->Text284, settings->ComboEdit27}};
    for (const auto &[label, editor] : editors)
        content.Settings << Row(label, editor->currentText());
    // This value sits in a line edit, so it cannot join the table of combo boxes and follows as
    // the last row.
    content.Settings << Row(settings->Text97, settings->Edit17->text());

    const OwdDevicesPage *devices = form.TabItem4;
    content.DevicesCaption = devices->OwdGroup->title();
    content.DeviceRows = ListRows(devices->ListBox1);
    return content;
}

QString FailureReason(CURLcode result)
{
    // CURLE_OK has no case of its own and would end in the default text, so callers test for
    // success first.
    switch (ClassifyFailure(result)) {
    case TransferFailure::NoTls:
        return QStringLiteral("THE MAIL SERVER OFFERS NO ENCRYPTED CONNECTION (STARTTLS).");
    case TransferFailure::Certificate:
        return QStringLiteral("THE MAIL SERVER'S CERTIFICATE COULD NOT BE VERIFIED.");
    case TransferFailure::Login:
        return QStringLiteral("THE MAIL SERVER REFUSED THE LOG-IN.");
    case TransferFailure::Unreachable:
        return QStringLiteral("THE MAIL SERVER COULD NOT BE REACHED.");
    case TransferFailure::TimedOut:
        return QStringLiteral("THE MAIL SERVER DID NOT ANSWER IN TIME.");
    default:
        return QStringLiteral("THE MAIL SERVER DID NOT TAKE THE MAIL: ") +
               QString::fromLatin1(curl_easy_strerror(result)).toUpper();
    }
}

void ShowMailNotSent(const QString &reason)
{
    Form7->MyShow(QStringLiteral("INFORMATION"), QStringLiteral("SUPPORTMAIL NOT SENT!\n") + reason, TForm7::AnswerOk);
}

// The note comes after the load-all sequence's timer tick that asked for the mail: the tick does not wait for the
// user, and the timers go on while the note is up.
void ShowMailNotSentLater(QObject *context, const QString &reason)
{
    // The lambda holds its own copy of reason, because the caller's string is gone when the event
    // loop gets to it. Qt drops the call if context is destroyed before then.
    QMetaObject::invokeMethod(
        context, [reason] { ShowMailNotSent(reason); }, Qt::QueuedConnection);
}

} // namespace

void TForm1::CreateSupportMail()
{
    IdSMTP1 = new SmtpClient(this);
    IdSMTP1->setObjectName(QStringLiteral("IdSMTP1"));
    // This button of the main window opens the form; the button of the same name on TForm8 is the
    // one that asks for the mail.
    OnClicked(TabItem10->Button45, this, &TForm1::Button45Click);
}

void TForm1::Button45Click()
{
    // show() changes nothing for a form that is already open, so the next two calls bring it out
    // from behind other windows.
    Form8->show();
    Form8->raise();
    Form8->activateWindow();
}

// The mail goes out on the SMTP client's own thread; its result is shown once the server has answered.
void TForm1::SendSupportmail()
{
    const ServiceAccounts accounts = ServiceAccounts::Load(InternDir);
    if (!accounts.Mail.IsSet() || accounts.SupportMailbox.isEmpty()) {
        ShowMailNotSentLater(this, QStringLiteral("THE MAIL ACCOUNT IS NOT SET UP: SERVER, USER, PASSWORD AND "
                                                  "SUPPORTMAILBOX IN SECTION [SupportMail] OF\n") +
                                       QDir::toNativeSeparators(ServiceAccounts::FilePath(InternDir)));
        return;
    }
    // Everything is read here in one go; edits made while the mail is under way do not reach it.
    const SupportMailContent content = Snapshot(*this);
    const MailHeader header{accounts.Mail.User, accounts.SupportMailbox, SupportMailSubject(content),
                            QDateTime::currentDateTime()};
    // The same two addresses serve the header the reader sees and the envelope the server delivers
    // by, so a change to one belongs in the other.
    const OutgoingMail mail{accounts.Mail.User, accounts.SupportMailbox,
                            HtmlMailBytes(header, SupportMailBody(content))};
    // Send copies the account and the mail into its job, so these locals may end before the
    // transfer does. The callback runs on the client's thread, which is why it may open a window.
    IdSMTP1->Send(accounts.Mail, mail, [](CURLcode result) {
        if (result == CURLE_OK)
            Form7->MyShow(QStringLiteral("INFORMATION"), QStringLiteral("SUPPORTMAIL SUCCESSFULLY SENT."),
                          TForm7::AnswerOk);
        else
            ShowMailNotSent(FailureReason(result));
    });
}
