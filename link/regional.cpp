#include "regional.h"

#include <QLocale>

namespace {

// Calls change(letter, run length, text so far) for every run of one pattern letter outside quoted
// literal text and puts the returned text in the run's place.
template <typename Change> QString RewriteRuns(const QString &pattern, Change change)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'')
            quoted = !quoted;
        qsizetype end = i + 1;
        if (!quoted && c.isLetter()) {
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            const QString replacement = change(c, end - i, result);
            result += replacement;
        } else {
            result += c;
        }
        i = end;
    }
    return result;
}

// Windows' patterns separate with plain blanks, where newer locale data puts a narrow or no-break space (before AM/PM,
// before a year's abbreviation). The texts made from them go into file names and into files that other programs read.
QString WithPlainBlanks(QString pattern)
{
    for (QChar &c : pattern) {
        if (c.category() == QChar::Separator_Space)
            c = u' ';
    }
    return pattern;
}

} // namespace

namespace Regional {

QString ShortDatePattern()
{
    return RewriteRuns(WithPlainBlanks(QLocale().dateFormat(QLocale::ShortFormat)),
                       [](QChar c, qsizetype length, const QString &) {
                           return c == u'y' && length == 2 ? QStringLiteral("yyyy") : QString(length, c);
                       });
}

QString LongTimePattern()
{
    const QString pattern = RewriteRuns(WithPlainBlanks(QLocale().timeFormat(QLocale::LongFormat)),
                                        [](QChar c, qsizetype length, QString &before) {
                                            if (c != u't')
                                                return QString(length, c);
                                            // The zone goes with the blank that separates it from the rest.
                                            if (before.endsWith(u' '))
                                                before.chop(1);
                                            return QString();
                                        });
    return pattern.trimmed();
}

QString ShortDate(const QDate &date)
{
    return QLocale().toString(date, ShortDatePattern());
}

QString LongTime(const QTime &time)
{
    return QLocale().toString(time, LongTimePattern());
}

QString DateTimeText(const QDateTime &dateTime)
{
    return ShortDate(dateTime.date()) + u' ' + LongTime(dateTime.time());
}

QChar DecimalSeparator()
{
    return QLocale().decimalPoint().at(0);
}

} // namespace Regional
