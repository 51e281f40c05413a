/*
 * Keeps the settings as text in a map keyed by reply keyword, beside an array of the eight finder
 * values. One table drives the defaults, the writes and the read-back, so a setting added there
 * takes part in all three. Answer tries the fixed commands first and hands the other set commands
 * to Write. An empty list means the command was carried out without a reply line, nullopt that it
 * is not one of this area's.
 */
#include "simulated_settings.h"

namespace {

struct SettingCommand
{
    const char *Object;
    const char *Parameter;
    const char *Keyword; // of the reply line "_" + keyword + "|" + value
    const char *Default; // of a fresh controller
};

// The writable settings, in the controller's order of its reply to "get,sys,setting".
constexpr SettingCommand Settings[] = {
    {"sys", "kalsend", "KALSEND", "1"},
    {"sys", "kalsendtime", "KALSENDTIME", "120"},
    {"sys", "kalrec", "KALREC", "1"},
    {"sys", "kalrectime", "KALRECTIME", "120"},
    {"sys", "dataprint", "DATASEND", "0"},
    {"sys", "datatime", "DATATIME", "0"},
    {"owb", "polltime", "POLLTIME", "10"},
    {"owb", "search", "SEARCH", "1"},
    {"owb", "searchtime", "SEARCHTIME", "60"},
    {"owd", "format", "OWDFORMAT", "0"},
    {"owd", "DS2408INV", "DS2408INV", "0"},
    {"owb", "owdid", "OWDID", "0"},
    {"sys", "debug", "DEBUG", "0"},
    {"owb", "autovaskor", "AUTOVASKOR", "0"},
    {"owb", "autovaskor3", "AUTOVASKOR3", "0"},
    {"sys", "kalalarm", "KALALARM", "0|1|0"},
};
const std::array<const char *, 8> FinderDefaults = {"0", "60", "1", "0", "0", "0", "0", "0"};

QString ReplyLine(const QString &keyword, const QString &value)
{
    return "_" + keyword + "|" + value;
}

} // namespace

SimulatedSettings::SimulatedSettings()
{
    LoadDefaults();
}

// Inserting under the same keywords replaces what was written before. Saves is left alone, so the
// count goes on across a reset.
void SimulatedSettings::LoadDefaults()
{
    for (const SettingCommand &setting : Settings)
        Values.insert(setting.Keyword, setting.Default);
    for (int i = 0; i < 8; ++i)
        FinderSettings[i] = FinderDefaults[i];
}

std::optional<QStringList> SimulatedSettings::Answer(const QString &command)
{
    if (command == u"get,sys,setting")
        return SettingsReply();
    if (command == u"get,owd,findset,100")
        return FinderReply();
    if (command == u"set,sys,save") {
        ++Saves;
        return QStringList{QStringLiteral("_SAVE|1")};
    }
    if (command == u"set,sys,loaddefault,1") {
        LoadDefaults();
        return QStringList{};
    }

    // verb,object,parameter,value; a value may hold commas of its own. The controller takes the verb in any case.
    const QStringList fields = command.split(u',');
    if (fields.size() < 4 || fields[0].compare(u"set", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Puts a value with commas together again: "set,sys,kalalarm,1,30,0" gives "1,30,0".
    const QString value = fields.mid(3).join(u',');
    return Write(fields[1], fields[2], value);
}

std::optional<QStringList> SimulatedSettings::Write(const QString &object, const QString &parameter,
                                                    const QString &value)
{
    // "set,owd,findset,k,value": finder setting k; the controller does not answer it.
    if (object == u"owd" && parameter == u"findset") {
        // For "3,60" the comma is at 1, the index is 3 and element 2 becomes "60". Without a comma
        // the position is -1 and the command is turned down; a text that is no number converts to
        // 0 and fails the range.
        const qsizetype comma = value.indexOf(u',');
        const int index = value.left(comma).toInt();
        if (comma < 0 || index < 1 || index > 8)
            return std::nullopt;
        FinderSettings[index - 1] = value.mid(comma + 1);
        return QStringList{};
    }
    for (const SettingCommand &setting : Settings) {
        if (object != QLatin1String(setting.Object) || parameter != QLatin1String(setting.Parameter))
            continue;
        // KAL ALARM is written comma-separated and reported with bars.
        const QString kept = parameter == u"kalalarm" ? QString(value).replace(u',', u'|') : value;
        // Kept in the form it is reported in, "1,30,0" as "1|30|0", so a later read gives the same
        // line as this acknowledgement.
        Values.insert(setting.Keyword, kept);
        return QStringList{ReplyLine(setting.Keyword, kept)};
    }
    return std::nullopt;
}

QStringList SimulatedSettings::SettingsReply() const
{
    QStringList lines;
    // Walks the table and not the map, because QMap would give the lines sorted by keyword.
    for (const SettingCommand &setting : Settings)
        lines.append(ReplyLine(setting.Keyword, Values.value(setting.Keyword)));
    return lines;
}

QStringList SimulatedSettings::FinderReply() const
{
    QStringList lines{QStringLiteral("_OWD100|FINDSET")};
    for (int k = 1; k <= 8; ++k)
        lines.append(QStringLiteral("%1|%2").arg(k).arg(FinderSettings[k - 1]));
    return lines;
}
