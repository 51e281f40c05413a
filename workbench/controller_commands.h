#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Values of the controller pages' commands that need no window.

// The height of the controller's location: decimal digits for 0 to 65535. A valid text is sent as typed ("007"
// stays "007") when it fits the controller's five characters, otherwise as its plain number.
struct HeightValue
{
    enum Verdict { Valid, NotANumber, TooLarge };
    Verdict Result;
    QString Text; // what is sent, for a valid height
};
HeightValue CheckHeight(const QString &text);

// "set,sys,time,hh:mm:ss" and "set,sys,date,dd.mm.yy"; a year up to 2000 keeps all its digits.
QString TimeCommand(const QTime &time);
QString DateCommand(const QDate &date);
