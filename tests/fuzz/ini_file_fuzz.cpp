// libFuzzer target: arbitrary bytes as an ini file, read and written back by IniFile.
//
// Input: the file's bytes; after the last NUL byte, if there is one, "section" SOH "key" SOH "value" names one
// value to write (the value in UTF-8 where it is valid UTF-8). Properties:
// - a file written back unchanged keeps every line as it was, only with CR LF line ends, whether Windows-1252 or
//   UTF-8 without the byte-order mark; a file that begins with the mark keeps it and its text, in UTF-8, bytes that
//   were no UTF-8 there as their Windows-1252 characters;
// - a written value reads back the same, in memory and from the file, also with blanks or quotes around it or with
//   characters outside Windows-1252, and every other key of its section keeps its value.
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz_application.h"
#include "fuzz_property.h"
#include "link/ini_file.h"
#include "link/windows1252.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    return 0;
}

namespace {

struct Entry
{
    QString Section;
    QString Key;
    QString Value;
};

const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// The lines of the file as the program writes them: each ended by CR LF, whatever ended it before.
QByteArray WithCrLf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    QByteArray text;
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        text += line + "\r\n";
    }
    return text;
}

// A file read back unchanged: a marked file is UTF-8, so bytes in it that are no UTF-8 come back as the UTF-8 of their
// Windows-1252 characters; any other file keeps its bytes.
QByteArray Unchanged(const QByteArray &file)
{
    if (!file.startsWith(Utf8Mark))
        return WithCrLf(file);
    return Utf8Mark + WithCrLf(fromUtf8WithWindows1252(file.sliced(Utf8Mark.size())).toUtf8());
}

bool IsSingleLine(const QString &text)
{
    return !text.contains(u'\r') && !text.contains(u'\n');
}

bool IsPlainName(const QString &text)
{
    return IsSingleLine(text) && text.trimmed() == text;
}

// A name that keeps its place as a name, and any value on one line.
std::optional<Entry> WritableEntry(const QByteArray &tail)
{
    const QList<QByteArray> parts = tail.split('\x01');
    if (parts.size() != 3)
        return std::nullopt;
    const Entry entry{fromWindows1252(parts[0]), fromWindows1252(parts[1]), fromMarkedUtf8OrWindows1252(parts[2])};
    const bool sectionOk = IsPlainName(entry.Section) && !entry.Section.contains(u']');
    const bool keyOk = IsPlainName(entry.Key) && !entry.Key.isEmpty() && !entry.Key.contains(u'=') &&
                       !entry.Key.startsWith(u';') && !entry.Key.startsWith(u'[');
    if (!sectionOk || !keyOk || !IsSingleLine(entry.Value))
        return std::nullopt;
    return entry;
}

QStringList Values(const IniFile &ini, const QString &section, const QStringList &keys)
{
    QStringList values;
    for (const QString &key : keys)
        values << ini.ReadString(section, key, QStringLiteral("<missing>"));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzz.ini"));
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = input.lastIndexOf('\0');
    const QByteArray file = nul < 0 ? input : input.left(nul);

    WriteFuzzFile(path, file);
    {
        const IniFile ini(path);
        RequireProperty(ini.UpdateFile(), "an unchanged file is written");
    }
    RequireProperty(ReadFuzzFile(path) == Unchanged(file), "an unchanged file keeps its lines");

    const std::optional<Entry> entry = nul < 0 ? std::nullopt : WritableEntry(input.mid(nul + 1));
    if (!entry)
        return 0;
    IniFile ini(path);
    // The keys of the section other than the written one, each read as its first occurrence reads it.
    QStringList others = ini.ReadSection(entry->Section);
    others.removeIf([&entry](const QString &key) { return key.compare(entry->Key, Qt::CaseInsensitive) == 0; });
    const QStringList before = Values(ini, entry->Section, others);
    // Reading numbers and booleans never fails, whatever the text.
    ini.ReadInteger(entry->Section, entry->Key, 0);
    ini.ReadFloat(entry->Section, entry->Key, 0.0);

    ini.WriteString(entry->Section, entry->Key, entry->Value);
    RequireProperty(ini.ReadString(entry->Section, entry->Key, {}) == entry->Value, "a written value reads back");
    RequireProperty(ini.UpdateFile(), "a changed file is written");
    const IniFile reread(path);
    RequireProperty(reread.ReadString(entry->Section, entry->Key, {}) == entry->Value,
                    "a written value reads back from file");
    RequireProperty(Values(reread, entry->Section, others) == before, "the other keys keep their values");
    return 0;
}
