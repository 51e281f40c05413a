/*
 * Cuts values out of reply lines and turns switch numbers into the words the editors show.
 */
#include "link/reply_rules.h"

#include "link/number_text.h"

QString ReplyValue(const QString &line, int width)
{
    const qsizetype bar = line.indexOf(u'|');
    return bar < 0 ? QString() : line.mid(bar + 1, width);
}

QString SwitchText(const QString &value)
{
    return NumberOr(value, -1) == 0 ? QStringLiteral("OFF") : QStringLiteral("ON");
}
