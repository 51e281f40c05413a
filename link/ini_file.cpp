/*
 * Holds an ini file as sections of text lines, so that comments, blank lines, order and spelling
 * survive a change to a single key. The constructor decodes and splits the file; lookups go
 * through case-folded indexes of sections and of the keys in them, which must be kept in step with
 * the lines. The write methods change only memory, and UpdateFile puts the whole text on disk. The
 * first section has a null header and holds the lines before any "[name]"; it stays in the list,
 * so there is a last section to append to.
 */
#include "ini_file.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

#include "number_text.h"
#include "regional.h"
#include "whole_file.h"
#include "windows1252.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

bool IsBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

bool IsComment(const QString &text)
{
    return text.trimmed().startsWith(u';');
}

// A line break inside a written text would start a new key or section in the file.
QString SingleLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Equal for two names exactly when they compare equal without regard to case.
QString Folded(const QString &name)
{
    return name.toCaseFolded();
}

// Where a name occurs more than once, the first one counts.
void IndexFirst(QHash<QString, qsizetype> &index, const QString &name, qsizetype at)
{
    const QString folded = Folded(name);
    if (!index.contains(folded))
        index.insert(folded, at);
}

bool IsQuoted(const QString &value)
{
    // The length check keeps a single quote character from counting as both the opening and the
    // closing one.
    return value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\'');
}

QString Unquoted(const QString &value)
{
    return IsQuoted(value) ? value.mid(1, value.size() - 2) : value;
}

// Reading removes the blanks around a value and one pair of enclosing quotes, so such a value goes into quotes.
QString Stored(const QString &value)
{
    // A value that is itself quoted gets a second pair: 'a' is stored as "'a'", and reading
    // removes just the outer one.
    return IsQuoted(value) || value.trimmed().size() != value.size() ? u'"' + value + u'"' : value;
}

bool AllHexDigits(QStringView text)
{
    // Checked by hand because toUInt also accepts forms such as a sign or a further "0x" prefix.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hexLetter = (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!(u >= u'0' && u <= u'9') && !hexLetter)
            return false;
    }
    return !text.isEmpty();
}

std::optional<int> ParseInteger(const QString &text)
{
    // "$1F" and "0x1F" both give 31; other text is left to WholeNumber.
    const qsizetype hexStart = text.startsWith(u'$')                                        ? 1
                               : text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? 2
                                                                                            : 0;
    if (hexStart > 0) {
        const QStringView digits = QStringView(text).mid(hexStart);
        // Eight digits fill 32 bits, so longer numbers are refused even when their leading digits
        // are zeros. A prefix without digits is refused too.
        if (digits.size() > 8 || !AllHexDigits(digits))
            return std::nullopt;
        // The upper half of the range becomes negative: "$FFFFFFFF" reads as -1.
        return int(digits.toUInt(nullptr, 16));
    }
    return WholeNumber(text);
}

} // namespace

// Pure ASCII is Windows-1252: nothing tells the two apart, and Windows-1252 is what other programs expect.
IniFile::Encoding IniFile::EncodingOf(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return Encoding::Utf8Marked;
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) < 0x80; });
    // A lone byte 0xFC, which is "ü" in Windows-1252, is not valid UTF-8, so such a file is taken
    // as Windows-1252.
    return !ascii && bytes.isValidUtf8() ? Encoding::Utf8 : Encoding::Windows1252;
}

QString IniFile::TextOf(QByteArrayView bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8Marked:
        return fromUtf8WithWindows1252(bytes.sliced(kUtf8Mark.size()));
    case Encoding::Utf8:
        // EncodingOf chose this only after the bytes proved valid UTF-8, so nothing is replaced in
        // decoding.
        return QString::fromUtf8(bytes);
    case Encoding::Windows1252:
        break;
    }
    return fromWindows1252(bytes);
}

// A Windows-1252 file whose bytes would be read back otherwise (as UTF-8, or as beginning with the mark) is written as
// UTF-8 with the mark, as one whose text does not fit.
QByteArray IniFile::BytesOf(const QString &text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    if (encoding == Encoding::Windows1252) {
        std::optional<QByteArray> narrow = exactlyWindows1252(text);
        // The two characters "Ã¤" become the bytes C3 A4, which would be read back as "ä"; such a
        // text fails this test and gets the mark.
        if (narrow && EncodingOf(*narrow) == Encoding::Windows1252)
            return *std::move(narrow);
    }
    return kUtf8Mark + text.toUtf8();
}

IniFile::IniFile(const QString &path)
    : path_(path)
    , sections_{Section{}}
{
    QFile file(path);
    // A missing file is no error: the object starts without keys, and UpdateFile may create the
    // file.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        loadError_ = file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    encoding_ = EncodingOf(bytes);
    QStringList lines = TextOf(bytes, encoding_).split(u'\n');
    // A read that broke off is found only after readAll. The lines are then dropped, so lookups
    // give their defaults and UpdateFile refuses to replace the file with a part of itself.
    if (file.error() != QFileDevice::NoError) {
        loadError_ = file.errorString();
        return;
    }
    // "a=1\r\n" splits into "a=1\r" and an empty text; without this step each load and save would
    // add a blank line.
    if (lines.last().isEmpty())
        lines.removeLast(); // nothing follows the last line end
    for (QString &text : lines) {
        // Only the line feed splits lines, so files with either line end are read; UpdateFile then
        // writes both characters throughout.
        if (text.endsWith(u'\r'))
            text.chop(1);
        const QString trimmed = text.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            // Without a closing bracket the name runs to the end of the line. Text after the
            // bracket stays in the header and is written back, but is no part of the name.
            sections_.append(Section{text, trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed(), {}, {}});
        } else {
            Append(sections_.last(), ParseLine(text));
        }
    }
    // Done after the loop, when the positions of the sections are final.
    IndexSections();
}

IniFile::Line IniFile::ParseLine(const QString &text)
{
    const qsizetype equals = text.indexOf(u'=');
    // A comment such as ";a=1" keeps an empty key, so it is preserved but never found as a
    // setting.
    if (equals < 0 || IsComment(text))
        return Line{text, {}};
    return Line{text, text.left(equals).trimmed()};
}

bool IniFile::Matches(const Section &section, const QString &folded)
{
    return !section.header.isNull() && Folded(section.name) == folded;
}

bool IniFile::Matches(const Line &line, const QString &folded)
{
    return !line.key.isEmpty() && Folded(line.key) == folded;
}

void IniFile::Append(Section &section, Line line)
{
    // The line's index is the size of the list before it is appended.
    if (!line.key.isEmpty())
        IndexFirst(section.keys, line.key, section.lines.size());
    section.lines.append(std::move(line));
}

void IniFile::IndexKeys(Section &section)
{
    // Needed after lines were removed: later positions have shifted, and a key may now have
    // another first line or none.
    section.keys.clear();
    for (qsizetype at = 0; at < section.lines.size(); ++at) {
        if (!section.lines[at].key.isEmpty())
            IndexFirst(section.keys, section.lines[at].key, at);
    }
}

// The lines before the first section have no name to be found by.
void IniFile::IndexSections()
{
    sectionIndex_.clear();
    for (qsizetype at = 0; at < sections_.size(); ++at) {
        if (!sections_[at].header.isNull())
            IndexFirst(sectionIndex_, sections_[at].name, at);
    }
}

const IniFile::Section *IniFile::FindSection(const QString &name) const
{
    const auto found = sectionIndex_.constFind(Folded(name));
    return found == sectionIndex_.cend() ? nullptr : &sections_[*found];
}

IniFile::Section *IniFile::FindSection(const QString &name)
{
    return const_cast<Section *>(std::as_const(*this).FindSection(name));
}

const IniFile::Line *IniFile::FindKey(const Section &section, const QString &key)
{
    const auto found = section.keys.constFind(Folded(key));
    return found == section.keys.cend() ? nullptr : &section.lines[*found];
}

const IniFile::Line *IniFile::FindKey(const QString &section, const QString &key) const
{
    const Section *found = FindSection(section);
    return found ? FindKey(*found, key) : nullptr;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Line *line = FindKey(section, key);
    if (!line)
        return defaultValue;
    // Only the first "=" separates, so "a=b=c" has the value "b=c". A key that is present with
    // nothing after it gives an empty text, not the default.
    return Unquoted(line->text.mid(line->text.indexOf(u'=') + 1).trimmed());
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    return ParseInteger(ReadString(section, key, {})).value_or(defaultValue);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    // A number other than 0 is true; text that is no integer gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString &section, const QString &key, double defaultValue) const
{
    QString text = ReadString(section, key, {});
    // Accepts the regional separator as well as the point that WriteFloat writes.
    text.replace(Regional::DecimalSeparator(), u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Infinity and NaN convert successfully, so they are turned away separately.
    return ok && std::isfinite(value) ? value : defaultValue;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString stored = Stored(SingleLine(value));
    Section *target = FindSection(section);
    if (!target) {
        Section &last = sections_.last();
        const QString lastLine = last.lines.isEmpty() ? last.header : last.lines.last().text;
        // Separates the new section from the text before it. In an empty file the last line is the
        // null header, which counts as blank, so the file does not begin with an empty line.
        if (!IsBlank(lastLine))
            last.lines.append(Line{});
        sections_.append(Section{SingleLine(u'[' + section + u']'), section, {}, {}});
        IndexFirst(sectionIndex_, section, sections_.size() - 1);
        // Taken after the append, which may move the sections in memory.
        target = &sections_.last();
    }
    if (const auto found = target->keys.constFind(Folded(key)); found != target->keys.cend()) {
        Line &line = target->lines[*found];
        // The key keeps the spelling it has in the file, while blanks around "=" are dropped. If
        // the key is repeated, only its first line changes, the one that reading uses.
        line.text = line.key + u'=' + stored;
        return;
    }
    // After the section's last line that is not blank, so that blank lines stay between sections. Only blank lines
    // follow, so no key changes its place.
    qsizetype at = target->lines.size();
    // With the lines "a=1", "" and "", the position goes from 3 back to 1, directly after "a=1".
    while (at > 0 && IsBlank(target->lines[at - 1].text))
        --at;
    // The key as the file will hold it may still be there, when it was given with blanks around it.
    const Line line = ParseLine(SingleLine(key) + u'=' + stored);
    // If the key is already indexed, the earlier line goes on being the one that is read.
    if (!line.key.isEmpty())
        IndexFirst(target->keys, line.key, at);
    target->lines.insert(at, line);
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString &section, const QString &key, double value)
{
    // The shortest form that reads back as the same double, so 0.1 is written as "0.1".
    WriteString(section, key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

bool IniFile::SectionExists(const QString &section) const
{
    return FindSection(section) != nullptr;
}

qsizetype IniFile::SectionCount(const QString &section) const
{
    const QString name = Folded(section);
    // Counts the headers themselves, because the index knows only the first section of a name.
    return std::count_if(sections_.cbegin(), sections_.cend(),
                         [&name](const Section &candidate) { return Matches(candidate, name); });
}

qsizetype IniFile::KeyCount(const QString &section, const QString &key) const
{
    const Section *found = FindSection(section);
    if (!found)
        return 0;
    const QString name = Folded(key);
    // Repeated lines of the key count one by one, but only within the first section of that name.
    return std::count_if(found->lines.cbegin(), found->lines.cend(),
                         [&name](const Line &line) { return Matches(line, name); });
}

bool IniFile::IsEmpty() const
{
    for (const Section &section : sections_) {
        // A header counts as content even when its section has no lines.
        if (!section.header.isNull())
            return false;
        for (const Line &line : section.lines) {
            if (!IsBlank(line.text) && !IsComment(line.text))
                return false;
        }
    }
    return true;
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    return FindKey(section, key) != nullptr;
}

QStringList IniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    if (const Section *found = FindSection(section)) {
        for (const Line &line : found->lines) {
            // Keys come in file order, and a repeated key is listed each time it occurs.
            if (!line.key.isEmpty())
                keys.append(line.key);
        }
    }
    return keys;
}

void IniFile::EraseSection(const QString &section)
{
    const QString name = Folded(section);
    // Removes all sections of the name; erasing just the first would bring the next one's values
    // to light. The lines before the first header do not match, so the list cannot become empty.
    sections_.removeIf([&name](const Section &candidate) { return Matches(candidate, name); });
    IndexSections();
}

void IniFile::DeleteKey(const QString &section, const QString &key)
{
    if (Section *found = FindSection(section)) {
        const QString name = Folded(key);
        // Repeated lines go as well, since otherwise the next one would become the key's value.
        found->lines.removeIf([&name](const Line &line) { return Matches(line, name); });
        IndexKeys(*found);
    }
}

void IniFile::Clear()
{
    sections_ = {Section{}};
    sectionIndex_.clear();
    // Forgetting the load error lets a later UpdateFile replace a file that could not be read.
    loadError_.clear();
    encoding_ = Encoding::Windows1252;
}

bool IniFile::UpdateFile(QString *errorText) const
{
    const auto fail = [&](const QString &reason) {
        if (errorText)
            *errorText = reason;
        return false;
    };
    // After a failed load the object holds none of the file's content, so writing it would wipe
    // the settings on disk.
    if (!loadError_.isEmpty())
        return fail(QStringLiteral("%1 could not be read (%2), so it is not overwritten.").arg(path_, loadError_));

    QString text;
    for (const Section &section : sections_) {
        if (!section.header.isNull())
            text += section.header + kLineEnd;
        // Each line gets a line end, so a file whose last line had none gains one.
        for (const Line &line : section.lines)
            text += line.text + kLineEnd;
    }
    QString reason;
    if (!WholeFile::Write(path_, BytesOf(text, encoding_), &reason))
        return fail(QStringLiteral("%1 could not be written: %2").arg(path_, reason));
    return true;
}
