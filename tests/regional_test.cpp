/*
 * Checks the date, time and decimal formats that Regional reports under four locales. Each data
 * row names a locale and its expected results; formats() makes that locale the process default
 * before asking Regional, and cleanup() sets the default back to C.
 */
#include <QLocale>
#include <QTest>

#include "link/regional.h"

class RegionalTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void formats_data();
    void formats();
};

void RegionalTest::cleanup()
{
    // Runs after every row, even a failed one, so no locale carries over into the next.
    QLocale::setDefault(QLocale::c());
}

void RegionalTest::formats_data()
{
    // Names and types must match the QFETCH calls in formats().
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("datePattern");
    QTest::addColumn<QString>("timePattern");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QChar>("decimalSeparator");

    QTest::newRow("German") << "de_DE"
                            << "dd.MM.yyyy"
                            << "HH:mm:ss"
                            << "05.03.2024 14:07:09" << QChar(u',');
    // Qt 6.8's locale data name the AM/PM text as the locale writes it ("Ap"), older ones in capitals ("AP").
    const QString amPm = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? "Ap" : "AP";
    QTest::newRow("US") << "en_US"
                        << "M/d/yyyy"
                        << "h:mm:ss " + amPm << "3/5/2024 2:07:09 PM" << QChar(u'.');
    // A zone in front of the time and a quoted literal that must not be touched.
    QTest::newRow("Chinese") << "zh_CN"
                             << "yyyy/M/d"
                             << "HH:mm:ss"
                             << "2024/3/5 14:07:09" << QChar(u'.');
    // Quotes mark literal text and vanish from the result: 'г' and its dot come out as г.
    QTest::newRow("Bulgarian") << "bg_BG" << QString::fromUtf8("d.MM.yyyy 'г'.") << QString::fromUtf8("H:mm:ss 'ч'.")
                               << QString::fromUtf8("5.03.2024 г. 14:07:09 ч.") << QChar(u',');
}

void RegionalTest::formats()
{
    QFETCH(QString, locale);
    QFETCH(QString, datePattern);
    QFETCH(QString, timePattern);
    QFETCH(QString, dateTime);
    QFETCH(QChar, decimalSeparator);
    QLocale::setDefault(QLocale(locale));

    QCOMPARE(Regional::ShortDatePattern(), datePattern);
    QCOMPARE(Regional::LongTimePattern(), timePattern);
    // The single-digit day and month show padding, the afternoon hour the clock: German gives
    // 05.03.2024 14:07:09, US 3/5/2024 2:07:09 PM.
    QCOMPARE(Regional::DateTimeText(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), dateTime);
    QCOMPARE(Regional::DecimalSeparator(), decimalSeparator);
}

QTEST_GUILESS_MAIN(RegionalTest)
#include "regional_test.moc"
