/*
 * Reduces picked list lines to their command and strips blanks and line breaks before sending.
 */
#include "recording/command_text.h"

namespace {

QString CutFrom(const QString &text, QChar mark)
{
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.left(at);
}

} // namespace

QString ListLineCommand(const QString &text)
{
    if (!text.contains(u'[') && !text.contains(u'('))
        return text;
    // "A,1 (x) [y]" shrinks to "A,1 (x) ", "A,1 " and finally "A,1".
    return CutFrom(CutFrom(CutFrom(text, u'['), u'('), u' ');
}

QString CommandToSend(const QString &text)
{
    QString command = text;
    command.remove(u' ').remove(u'\n').remove(u'\r');
    return command;
}
