#include "simulated_settings.h"

namespace {

struct SettingCommand
{
    const char *Object;
    const char *Parameter;
    const char *Keyword; // of the reply line "_" + keyword + "|" + value
};

// The writable settings; the first sixteen are the reply to "get,sys,setting", in the controller's order.
constexpr SettingCommand Settings[] = {
    {"sys", "kalsend", "KALSEND"},       {"sys", "kalsendtime", "KALSENDTIME"}, {"sys", "kalrec", "KALREC"},
    {"sys", "kalrectime", "KALRECTIME"}, {"sys", "dataprint", "DATASEND"},      {"sys", "datatime", "DATATIME"},
    {"owb", "polltime", "POLLTIME"},     {"owb", "search", "SEARCH"},           {"owb", "searchtime", "SEARCHTIME"},
    {"owd", "format", "OWDFORMAT"},      {"owd", "DS2408INV", "DS2408INV"},     {"owb", "owdid", "OWDID"},
    {"sys", "debug", "DEBUG"},           {"owb", "autovaskor", "AUTOVASKOR"},   {"owb", "autovaskor3", "AUTOVASKOR3"},
    {"sys", "kalalarm", "KALALARM"},
};
constexpr int SettingsReplyRows = 16;

// A fresh controller.
const std::pair<const char *, const char *> Defaults[] = {
    {"KALSEND", "1"},     {"KALSENDTIME", "120"}, {"KALREC", "1"},      {"KALRECTIME", "120"},
    {"DATASEND", "0"},    {"DATATIME", "0"},      {"POLLTIME", "10"},   {"SEARCH", "1"},
    {"SEARCHTIME", "60"}, {"OWDFORMAT", "0"},     {"DS2408INV", "0"},   {"OWDID", "0"},
    {"DEBUG", "0"},       {"AUTOVASKOR", "0"},    {"AUTOVASKOR3", "0"}, {"KALALARM", "0|1|0"},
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

void SimulatedSettings::LoadDefaults()
{
    for (const auto &[keyword, value] : Defaults)
        Values.insert(keyword, value);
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
    if (command == u"set,sys,facreset,1" || command == u"set,sys,loaddefault,1") {
        LoadDefaults();
        return command.contains(u"facreset") ? QStringList{QStringLiteral("_NEW|1")} : QStringList{};
    }

    // verb,object,parameter,value; a value may hold commas of its own. The controller takes the verb in any case.
    const QStringList fields = command.split(u',');
    if (fields.size() < 4 || fields[0].compare(u"set", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString value = fields.mid(3).join(u',');
    return Write(fields[1], fields[2], value);
}

std::optional<QStringList> SimulatedSettings::Write(const QString &object, const QString &parameter,
                                                    const QString &value)
{
    // "set,owd,findset,k,value": finder setting k; the controller does not answer it.
    if (object == u"owd" && parameter == u"findset") {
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
        Values.insert(setting.Keyword, kept);
        return QStringList{ReplyLine(setting.Keyword, kept)};
    }
    return std::nullopt;
}

QStringList SimulatedSettings::SettingsReply() const
{
    QStringList lines;
    for (int row = 0; row < SettingsReplyRows; ++row)
        lines.append(ReplyLine(Settings[row].Keyword, Values.value(Settings[row].Keyword)));
    return lines;
}

QStringList SimulatedSettings::FinderReply() const
{
    QStringList lines{QStringLiteral("_OWD100|FINDSET")};
    for (int k = 1; k <= 8; ++k)
        lines.append(QStringLiteral("%1|%2").arg(k).arg(FinderSettings[k - 1]));
    return lines;
}
