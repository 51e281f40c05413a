/*
 * Cuts delimited text into fields, compares lists, writes numbers as bits and counts folder
 * entries. The field functions and TextBetween share Position, whose 0 means both a missing and an
 * empty needle, so one test covers both cases. The functions keep no state and work on copies,
 * leaving the caller's strings untouched.
 */
#include "routines.h"

#include <QDir>
#include <QStringList>

namespace {

// Position of needle in haystack counted from 1, 0 when it is missing; an empty needle is never found.
qsizetype Position(const QString &needle, const QString &haystack)
{
    return needle.isEmpty() ? 0 : haystack.indexOf(needle) + 1;
}

} // namespace

QString GetField(const QString &s, const QString &delim, int n)
{
    return GetFieldEx(s, delim, 1, n);
}

QString GetFieldEx(const QString &s, const QString &delim, int delimLen, int n)
{
    QString rest = s;
    QString field;
    // With "a||b" and "|", the first pass takes "a" and leaves "|b", the strip below makes that
    // "b", and the second pass returns it. With n below 1 no pass runs and the result is empty.
    for (int pass = 0; pass < n; ++pass) {
        const qsizetype p = Position(delim, rest);
        if (p > 1) {
            field = rest.left(p - 1);
            rest.remove(0, p + delimLen - 1);
        } else if (p == 0) {
            field = rest; // the last field again on every later pass
        } else {
            // Nothing before the delimiter: this field takes everything and later ones are empty.
            field = rest;
            rest.clear();
        }
        // Without the test for an empty delimiter this loop would never end, since every string
        // starts with the empty string.
        while (!delim.isEmpty() && rest.startsWith(delim))
            rest.remove(0, 1);
    }
    return field;
}

QString SkipFields(const QString &s, const QString &delim, int n)
{
    if (delim.isEmpty())
        return {};
    QString rest = s;
    for (int pass = 1; pass < n; ++pass) {
        const qsizetype p = Position(delim, rest);
        if (p == 0)
            return {};
        rest.remove(0, p + delim.size() - 1);
    }
    while (rest.startsWith(delim))
        rest.remove(0, delim.size());
    return rest;
}

QString TextBetween(const QString &s, const QString &startMark, const QString &endMark)
{
    const qsizetype start = Position(startMark, s);
    // The end mark is looked for twice, here anywhere in s and below only after the start mark, so
    // "]a[b]" gives "b" for "[" and "]".
    if (start == 0 || Position(endMark, s) == 0)
        return {};
    const QString rest = s.mid(start - 1 + startMark.size());
    const qsizetype end = Position(endMark, rest);
    return end == 0 ? QString() : rest.left(end - 1);
}

QString RemoveAll(const QString &s, const QString &sub)
{
    if (sub.isEmpty())
        return s;
    QString rest = s;
    qsizetype from = 0;
    for (qsizetype at = rest.indexOf(sub); at >= 0; at = rest.indexOf(sub, from)) {
        rest.remove(at, sub.size());
        // A new occurrence can only span the place of the removal; nothing before it matched.
        from = qMax<qsizetype>(0, at - sub.size() + 1);
    }
    return rest;
}

namespace {

QStringList ListItems(const QString &list, const QString &delim)
{
    return delim.isEmpty() ? QStringList{list} : list.split(delim, Qt::SkipEmptyParts);
}

void AppendMissing(const QStringList &items, const QStringList &other, const QString &delim, QString &result)
{
    // An item that occurs twice in one list and not in the other is appended twice: "1,1" against
    // "2" gives "1,1,2,".
    for (const QString &item : items) {
        if (!item.isEmpty() && !other.contains(item))
            result += item + delim;
    }
}

} // namespace

QString ListDifference(const QString &a, const QString &b, const QString &delim)
{
    const QStringList itemsA = ListItems(a, delim);
    const QStringList itemsB = ListItems(b, delim);
    QString result;
    AppendMissing(itemsA, itemsB, delim, result);
    AppendMissing(itemsB, itemsA, delim, result);
    return result.isEmpty() ? delim : result;
}

QString WordToBinaryText(int value)
{
    // Unsigned arithmetic keeps the magnitude of the most negative value defined.
    const quint32 magnitude = value < 0 ? 0u - quint32(value) : quint32(value);
    QString text = QStringLiteral("0000 0000 0000 0000");
    qsizetype at = text.size() - 1;
    for (int bit = 0; bit < 16; ++bit, --at) {
        // Bits go in from the right: bit 3 lands at index 15, then the space at 14 is stepped over
        // and bit 4 lands at 13.
        if (text.at(at) == u' ')
            --at;
        if (magnitude & (1u << bit))
            text[at] = u'1';
    }
    return text;
}

int CountFiles(const QString &folder)
{
    // QDir takes an empty path as the working directory, so an empty folder name counts the
    // entries there.
    const QDir dir(folder);
    return int(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size());
}
