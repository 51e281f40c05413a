#pragma once

#include <QString>

// Text, field and list routines shared by the reply parser, the device lists, the project file and the
// update window. Positions and field numbers count from 1. Their behaviour at the edges is relied on by
// the callers, so it is kept exactly, including the parts that look odd (see routines.cpp).

// Field n of s; a run of delimiters counts as one separator. Past the last field: empty when s ends
// with the delimiter, otherwise the last field again. When s begins with the delimiter, field 1 is the
// whole of s and every later field is empty.
QString GetField(const QString &s, const QString &delim, int n);

// As GetField, for a delimiter of delimLen characters (" | " with 3).
QString GetFieldEx(const QString &s, const QString &delim, int delimLen, int n);

// The rest of s from field n on. Unlike GetField, every delimiter counts, so two delimiters in a row
// enclose an empty field; delimiters left in front of the rest are dropped. Empty when s holds fewer
// than n - 1 delimiters.
QString SkipFields(const QString &s, const QString &delim, int n);

// The text between the first startMark and the next endMark; empty when either is missing or empty.
QString TextBetween(const QString &s, const QString &startMark, const QString &endMark);

// s without any occurrence of sub, also those that a removal brings together ("aabb" less "ab" is "").
QString RemoveAll(const QString &s, const QString &sub);

// The items of a that b lacks, then the items of b that a lacks, each followed by delim; delim alone
// when nothing is missing. Items are compared whole; empty items never count as missing.
QString ListDifference(const QString &a, const QString &b, const QString &delim);

// "0000 0000 0000 0000" with the bits of the value's magnitude; above 65535 its low 16 bits.
QString WordToBinaryText(int value);

// Entries of the folder (files and subfolders, hidden ones included, without "." and ".."); 0 when
// the folder cannot be read.
int CountFiles(const QString &folder);
