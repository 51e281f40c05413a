#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Date, time and number texts in the user's regional format, shaped like the Windows formats the
// program's files and dialogs were made with: a four-digit year and no time zone. Everything follows
// the default QLocale, so tests pin it with QLocale::setDefault.
namespace Regional {

QString ShortDatePattern();
QString LongTimePattern();

QString ShortDate(const QDate &date);
QString LongTime(const QTime &time);
// Short date, a blank, long time.
QString DateTimeText(const QDateTime &dateTime);

QChar DecimalSeparator();

} // namespace Regional
