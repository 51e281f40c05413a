/*
 * Turns a SupportMailContent into the subject and the HTML text of the support mail. Each section
 * is its caption followed by the lines Rows makes, and every line ends in the same break tag. Both
 * functions just read their argument and touch no window.
 */
#include "services/support_mail_body.h"

namespace {

const QString Break = QStringLiteral("<br>");

QString Rows(const QList<MailRow> &rows)
{
    QString text;
    // Label and value are escaped before the break is added; escaping the finished line would turn
    // the break into visible text.
    for (const MailRow &row : rows)
        text += row.Label.toHtmlEscaped() + u' ' + row.Value.toHtmlEscaped() + Break;
    return text;
}

} // namespace

QString SupportMailSubject(const SupportMailContent &content)
{
    // The subject is no HTML, so the name goes in unescaped.
    return QStringLiteral("Velantor - ") + content.InstallerName;
}

QString SupportMailBody(const SupportMailContent &content)
{
    QString body = QStringLiteral("Name: ") + content.InstallerName.toHtmlEscaped() + Break + QStringLiteral("Land: ") +
                   content.InstallerCountry.toHtmlEscaped() + Break + QStringLiteral("Email: ") +
                   content.InstallerEmail.toHtmlEscaped() + Break + Break;
    body += content.Message.toHtmlEscaped() + Break;
    body += content.InformationCaption.toHtmlEscaped() + Break + Rows(content.Information);
    body += Break + content.CommunicationCaption.toHtmlEscaped() + Break + Rows(content.Communication);
    body += Break + content.SettingsCaption.toHtmlEscaped() + Break + Rows(content.Settings);
    body += Break + content.DevicesCaption.toHtmlEscaped() + Break;
    // The device rows go in from two rows on; a list of one row contributes only its caption.
    if (content.DeviceRows.size() > 1) {
        for (const QString &row : content.DeviceRows)
            body += row.toHtmlEscaped() + Break;
    }
    return body + Break + Break;
}
