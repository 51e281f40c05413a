#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// An ini file with the semantics of the Windows ini functions the program's files were made with:
// sections and keys match without regard to case; values are read with surrounding blanks and one pair of
// enclosing quotes removed, and written as given (no list splitting, backslashes kept) unless reading would change
// them: a value with blanks around it or enclosed in quotes is written inside double quotes. A missing key gives the
// caller's default while a key with an empty value gives empty text. Lines the program does not touch (other
// sections, keys, comments, blank lines) keep their text and order.
//
// Lines end with CR LF. The encoding is the file's own, so that other programs and editors read it as before:
// - A file that begins with the UTF-8 byte-order mark is UTF-8 and is written back so, with the mark. Bytes in it
//   that are not valid UTF-8 (Windows-1252 bytes that a station or an editor added) are read each as its
//   Windows-1252 character, never as U+FFFD, and written back as that character in UTF-8.
// - A file without the mark that is valid UTF-8 and holds a byte of 0x80 or more, as current editors save it, is
//   UTF-8 and is written back as UTF-8 without the mark: lines the program does not touch keep their bytes.
// - Any other file (not valid UTF-8, or pure ASCII) is Windows-1252 and stays so, byte for byte where untouched, as
//   long as its text fits. When its text no longer fits Windows-1252, or its bytes would be read back as UTF-8 or as
//   beginning with the mark, it is written as UTF-8 with the mark instead.
// A new file, and one after Clear, is Windows-1252.
//
// Writes are held in memory until UpdateFile, which replaces the file through a temporary file once every byte of
// it has reached the disk (WholeFile).
class IniFile
{
public:
    // Loads the file when it exists.
    explicit IniFile(const QString &path);

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal with an optional sign, or hexadecimal after "$" or "0x" (up to 8 digits, taken as the
    // bits of a signed 32-bit number); anything else gives the default.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // An integer other than 0 is true.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    // "." is always a decimal separator, the regional one as well.
    double ReadFloat(const QString &section, const QString &key, double defaultValue) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void WriteFloat(const QString &section, const QString &key, double value);

    // Forgets everything read from the file: UpdateFile then writes only what was written since, also over a
    // file that could not be read.
    void Clear();

    bool SectionExists(const QString &section) const;
    // How often a section header of that name stands in the file; reads see only the first.
    qsizetype SectionCount(const QString &section) const;
    // How often the key stands in the first section of that name; reads see only the first.
    qsizetype KeyCount(const QString &section, const QString &key) const;
    // The file holds nothing but blank lines and comments.
    bool IsEmpty() const;
    bool ValueExists(const QString &section, const QString &key) const;
    // The keys of the section in file order, spelled as in the file.
    QStringList ReadSection(const QString &section) const;
    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &key);

    // Writes the whole file. On failure the old file is left as it was, false is returned and
    // errorText (when given) tells why. A file that existed but could not be read is never replaced.
    bool UpdateFile(QString *errorText = nullptr) const;

    QString FileName() const { return path_; }
    // Why an existing file could not be read; empty when it was read or did not exist.
    QString LoadError() const { return loadError_; }

private:
    struct Line
    {
        QString text;
        QString key; // trimmed; empty for lines that hold no key
    };
    // Names are looked up by their case-folded text, so that a file of many keys reads and writes in linear time;
    // where a name occurs more than once, the first one counts.
    using NameIndex = QHash<QString, qsizetype>;
    struct Section
    {
        QString header; // the "[name]" line as written; null for the lines before the first section
        QString name;
        QList<Line> lines;
        NameIndex keys; // the first line of each key
    };

    // How the file was read, and so how it is written.
    enum class Encoding {
        Windows1252,
        Utf8,      // without the byte-order mark
        Utf8Marked // with it
    };
    // The encoding of a file's bytes, its text in that encoding, and the bytes of a text to be written in it (see the
    // class comment).
    static Encoding EncodingOf(QByteArrayView bytes);
    static QString TextOf(QByteArrayView bytes, Encoding encoding);
    static QByteArray BytesOf(const QString &text, Encoding encoding);

    static Line ParseLine(const QString &text);
    // Whether a section or a key line carries the name, given case-folded.
    static bool Matches(const Section &section, const QString &folded);
    static bool Matches(const Line &line, const QString &folded);
    static void Append(Section &section, Line line);
    static void IndexKeys(Section &section);
    void IndexSections();
    const Section *FindSection(const QString &name) const;
    Section *FindSection(const QString &name);
    static const Line *FindKey(const Section &section, const QString &key);
    const Line *FindKey(const QString &section, const QString &key) const;

    QString path_;
    QString loadError_;
    Encoding encoding_ = Encoding::Windows1252;
    QList<Section> sections_;
    NameIndex sectionIndex_; // the first section of each name
};
