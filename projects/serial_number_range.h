#pragma once

#include <QString>
#include <optional>

// Serial numbers are 1 to 5 decimal digits above 0: the controller keeps five digits. 0 stands for "none given
// yet" in the central file.
constexpr int HighestSerial = 99999;

// Whether text is a serial that SET may send: 1 to 5 digits, above 0.
bool IsSerialNo(const QString &text);
// A last serial as the central file holds it: decimal digits of a number from 0 to HighestSerial. Anything else
// (a sign, text, a larger number) is no serial the file could have stored, and a proposal made from it could be
// one given already.
std::optional<int> StoredSerial(const QString &value);
// The serial after last, when there is one.
std::optional<int> SerialAfter(int last);
// "+1" on a typed serial: the number after the typed one, the text counting as 0 when it holds no number at all;
// nothing when the typed number or the next one lies outside the serial range.
std::optional<int> SerialAfterTyped(const QString &text);
