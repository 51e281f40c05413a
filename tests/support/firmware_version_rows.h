#pragma once

#include <QString>
#include <QTest>

// The version texts and how they read, shared by the tests of the version parser and of the online firmware
// check: both sides must read a version alike. Adds the columns "text", "major" and "build".
inline void AddFirmwareVersionRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("build");

    QTest::newRow("V1.23_38") << "V1.23_38" << 123 << 38;
    QTest::newRow("comma as separator") << "V1,23_38" << 123 << 38;
    QTest::newRow("one-digit build") << "V1.23_4" << 123 << 4;
    QTest::newRow("three-digit build") << "V1.24_100" << 124 << 100;
    QTest::newRow("all build digits") << "V1.24_1000" << 124 << 1000;
    QTest::newRow("build up to the first non-digit") << "V1.23_7a" << 123 << 7;
    QTest::newRow("line end after the build") << "V1.23_38\r\n" << 123 << 38;
    QTest::newRow("leading zero") << "V1.19_01" << 119 << 1;
    QTest::newRow("no build") << "V1.23" << 123 << 0;
    QTest::newRow("empty build") << "V1.23_" << 123 << 0;
    QTest::newRow("build alone") << "38" << 0 << 38;
    QTest::newRow("no V") << "1.23_38" << 0 << 38;
    QTest::newRow("garbage") << "abc" << 0 << 0;
    QTest::newRow("letters in the major") << "Vx.y_5" << 0 << 5;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("build too large to hold") << "V1.24_99999999999" << 124 << 0;
}
