/*
 * Divides a text into tags and the text between them. One walk serves both uses: ProtocolTags
 * stores the range of each tag, while TemplateTextEscaped copies the tags unchanged and escapes
 * what lies between them. The lookups search the stored ranges by halving, so they depend on the
 * ranges being in ascending order without overlap, as the walk delivers them.
 */
#include "protocol_markup.h"

#include <algorithm>

namespace {

// Calls each(start, end) for every tag of the text, in order; end is the position after the tag's ">".
template <typename Each>
void ForEachTag(QStringView text, Each each)
{
    for (qsizetype start = text.indexOf(u'<'); start >= 0; start = text.indexOf(u'<', start)) {
        const qsizetype close = text.indexOf(u'>', start);
        // An unclosed tag reaches to the end of the text, so the next search finds nothing and the
        // loop ends: "a<b" gives the one range 1 to 3.
        const qsizetype end = close < 0 ? text.size() : close + 1;
        each(start, end);
        start = end;
    }
}

// "&name;", "&#digits;" or "&#xhex;" at `at`.
bool StartsReference(QStringView text, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'#'))
        ++end;
    // At least one character must stand between "&" and ";": "&nbsp;" passes, "&;" and "& c;" do
    // not.
    return end > at + 1 && end < text.size() && text[end] == u';';
}

} // namespace

ProtocolTags::ProtocolTags(const QString &text)
    : Text(text)
{
    ForEachTag(Text, [this](qsizetype start, qsizetype end) { Tags.append({start, end}); });
}

QStringView ProtocolTags::TagFrom(qsizetype at) const
{
    const qsizetype tag = FirstTagEndingAfter(at);
    // The tag found ends after `at` but may also start after it, and then `at` lies in text. For a
    // tag from 3 to 7, position 3 is inside and position 7, just behind the ">", is not.
    if (tag == Tags.size() || Tags[tag].first > at)
        return {};
    return QStringView(Text).mid(at, Tags[tag].second - at);
}

qsizetype ProtocolTags::IndexOf(QStringView mark, qsizetype from) const
{
    for (qsizetype tag = FirstTagEndingAfter(from); tag < Tags.size(); ++tag) {
        // Only the first tag can begin before `from`. Each tag is searched by itself, so a mark
        // reaching across two tags is not found.
        const qsizetype start = qMax(from, Tags[tag].first);
        const qsizetype found = QStringView(Text).mid(start, Tags[tag].second - start).indexOf(mark);
        if (found >= 0)
            return start + found;
    }
    return -1;
}

qsizetype ProtocolTags::FirstTagEndingAfter(qsizetype at) const
{
    // With tags 0-4, 4-7 and 9-12, position 7 gives index 2, since the first two end at or before
    // it. The result is Tags.size() when no tag ends later.
    return std::partition_point(Tags.begin(), Tags.end(), [at](const auto &tag) { return tag.second <= at; }) -
           Tags.begin();
}

QString TemplateTextEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    qsizetype done = 0;
    const auto appendText = [&](qsizetype upTo) {
        for (; done < upTo; ++done) {
            // "a > b &nbsp; & c" becomes "a &gt; b &nbsp; &amp; c".
            if (text[done] == u'>')
                escaped += QLatin1String("&gt;");
            else if (text[done] == u'&' && !StartsReference(text, done))
                escaped += QLatin1String("&amp;");
            else
                escaped += text[done];
        }
    };
    ForEachTag(text, [&](qsizetype start, qsizetype end) {
        appendText(start);
        escaped += QStringView(text).mid(start, end - start);
        // Moves past the copied tag; otherwise the next appendText would write it a second time
        // with its ">" escaped.
        done = end;
    });
    appendText(text.size());
    return escaped;
}
