#pragma once

#include <QString>
#include <optional>

// The central serial-number file, shared by the production stations: an ini text whose section "Seriennummern"
// holds, under each article number, the last serial number given to that article, in decimal. A missing key
// means 0.
class SerialNumberFile
{
public:
    explicit SerialNumberFile(const QString &path);

    // The last serial stored for the article; 0 when the file, the key or a number is missing, nothing when the
    // file cannot be read (a number proposed from it could be one given already).
    std::optional<int> LastSerial(const QString &articleNo) const;

    enum class Outcome {
        Stored,
        SameAsLast, // the serial was given already
        AboveNext,  // the serial skips numbers; stored only once confirmed
        BelowLast,  // never stored: a stored number is never lowered
        NoFolder,   // the file's folder does not exist
        NotWritten  // locked by another station for too long, unreadable, read-only, or the write failed
    };
    struct Result
    {
        Outcome Kind;
        int Last = 0; // the last serial the file held when the decision was made
    };

    // Stores serial as the article's last one when it is the next number, or any higher number once the operator
    // confirmed it. Stations sharing the file take turns through a lock file beside it; the decision is made on
    // the number the file holds under that lock, and the whole file is replaced at once, other keys kept.
    Result Store(const QString &articleNo, int serial, bool aboveNextConfirmed) const;

    QString Path() const { return FilePath; }
    QString Folder() const;

    // A lock older than this is taken as left over by a station that died while storing.
    static constexpr int StaleLockMs = 30000;
    // How long a store waits for another station's lock.
    static constexpr int LockWaitMs = 3000;

private:
    QString FilePath;
};
