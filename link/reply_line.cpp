#include "link/reply_line.h"

ReplyLine::ReplyLine(const QString &text) : QString(text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            Present[c.unicode() >> 6] |= quint64(1) << (c.unicode() & 63);
    }
}

bool ReplyLine::contains(QStringView keyword) const
{
    for (const QChar c : keyword) {
        if (c.unicode() < 128 && !(Present[c.unicode() >> 6] & (quint64(1) << (c.unicode() & 63))))
            return false;
    }
    return QString::contains(keyword);
}
