#pragma once

#include <QString>
#include <functional>
#include <optional>

// The central serial-number file, shared by the production stations: an ini text whose section "Seriennummern"
// holds, under each article number, the last serial number given to that article, in decimal. A missing key
// means 0. A file that holds more than blank lines and comments but not that section, holds it twice, or holds an
// article's key twice in it, is unreadable for the article: no number is proposed from it or stored in it.
//
// Stations take turns through a lock file beside it: every change reads the file afresh under the lock, decides
// on the number it then holds, and replaces the whole file at once, other keys kept.
class SerialNumberFile
{
public:
    explicit SerialNumberFile(const QString &path);

    // The last serial stored for the article; 0 when the key is missing; nothing when the file cannot be read or
    // the value is no serial (a number proposed from it could be one given already).
    std::optional<int> LastSerial(const QString &articleNo) const;

    enum class Outcome {
        Stored,
        SameAsLast, // the serial was given already
        AboveNext,  // the serial skips numbers; stored only once confirmed
        BelowLast,  // never stored: a stored number is never lowered
        Exhausted,  // the article's last serial is the highest there is
        Unreadable, // the article's value is no serial, or the file reads more than one way
        NoFolder,   // the file's folder does not exist
        NotWritten  // locked by another station for too long, unreadable, read-only, or the write failed
    };
    struct Result
    {
        Outcome Kind;
        int Last = 0;   // the last serial the file held when the decision was made
        int Serial = 0; // the serial stored
    };

    // Takes the next serial above both the file's last one and knownLast (what the station knows as given: its own
    // last one, which a file put back from a copy may have lost) and stores it at once, so that no other station
    // takes it too.
    Result Reserve(const QString &articleNo, int knownLast) const;
    // A serial the operator chose: stored when it is the next number, or any higher number once the operator
    // confirmed it.
    Result Store(const QString &articleNo, int serial, bool aboveNextConfirmed) const;
    // A serial reserved earlier and now programmed: the file keeps the higher of its number and serial.
    Result Record(const QString &articleNo, int serial) const;

    QString Path() const { return FilePath; }
    QString Folder() const;

    // A lock older than this is taken as left over by a station that died while storing.
    static constexpr int StaleLockMs = 30000;
    // How long a change waits for another station's lock.
    static constexpr int LockWaitMs = 3000;

private:
    // Runs decide on the article's last serial under the lock and writes the serial of a Stored result, unless the
    // file holds it already.
    Result Change(const QString &articleNo, const std::function<Result(int last)> &decide) const;

    QString FilePath;
};
