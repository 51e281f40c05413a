#pragma once

#include <QString>
#include <variant>

// The identity data of the INTERN page as text, and the rules by which SET takes them and the read-back compares
// them.

// The article number of an article entry: its text before the first blank; an entry without a blank has none.
QString ArticleNoOfEntry(const QString &entry);
// The hardware version of a hardware-version entry: every "." and "V" removed, then cut before the first blank
// ("V1.2 (2021)" gives "12").
QString HardwareVersionOfEntry(const QString &entry);

// What the write column of the page holds; an entry of a list is empty while nothing is chosen.
struct FactoryWriteColumn
{
    QString ArticleEntry;
    QString Serial;
    QString Year;
    QString HardwareEntry;
};

// The four values that SET sends.
struct FactoryValues
{
    QString ArticleNo;
    QString SerialNo;
    QString Year;
    QString HardwareVersion;
};

// The values of the write column, or the message of the first check that fails.
std::variant<FactoryValues, QString> TakeFactoryValues(const FactoryWriteColumn &written);

// What the controller reported back.
struct FactoryReadColumn
{
    QString Article;
    QString Serial;
    QString Year;
    QString Hardware;
};

// Every read-back field holds a value, and each equals what was written: the article exactly, serial, year and
// hardware version as numbers.
bool ReadBackEqual(const FactoryWriteColumn &written, const FactoryReadColumn &read);
