#include "link/reply_line.h"

#include <string_view>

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
    // Reply lines are short: a plain scan for the first character beats the general search's set-up.
    const std::u16string_view text(reinterpret_cast<const char16_t *>(utf16()), size_t(size()));
    return text.find(std::u16string_view(reinterpret_cast<const char16_t *>(keyword.utf16()), size_t(keyword.size()))) !=
           std::u16string_view::npos;
}
