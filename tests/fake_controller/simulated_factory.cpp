/*
 * Turns factory writes into direct changes of the two areas it holds references to: identity
 * parameters go through a table of member pointers into the system object, and the reset reloads
 * the settings' defaults. It keeps no identity of its own, so both objects must outlive it.
 */
#include "simulated_factory.h"

#include "simulated_settings.h"
#include "simulated_system.h"

namespace {

struct IdentityParameter
{
    const char *Name;
    const char *Keyword;
    QString SimulatedSystem::*Value;
};

// The keyword carries its underscore and bar, so "set,sys,facdom,25" stores 25 in ProductionYear
// and answers "_FACDOM|25".
constexpr IdentityParameter IdentityParameters[] = {
    {"facid", "_FACID|", &SimulatedSystem::ArticleNo},
    {"facserial", "_FACSERIAL|", &SimulatedSystem::SerialNo},
    {"facdom", "_FACDOM|", &SimulatedSystem::ProductionYear},
    {"fachw", "_FACHW|", &SimulatedSystem::Hardware},
};

} // namespace

const QString SimulatedFactory::ResetCommand = QStringLiteral("set,sys,facreset,1");

SimulatedFactory::SimulatedFactory(SimulatedSystem &system, SimulatedSettings &settings)
    : System(system)
    , Settings(settings)
{}

std::optional<QStringList> SimulatedFactory::Answer(const QString &command)
{
    // Matched as a whole: "set,sys,facreset,0" is in no table either and ends as nullopt.
    if (command == ResetCommand) {
        Settings.LoadDefaults();
        return QStringList{QStringLiteral("_NEW|1")};
    }
    const QStringList fields = command.split(u',');
    if (fields.size() < 4 || fields[0].compare(u"set", Qt::CaseInsensitive) != 0 || fields[1] != u"sys")
        return std::nullopt;
    for (const IdentityParameter &parameter : IdentityParameters) {
        if (fields[2] == QLatin1String(parameter.Name)) {
            System.*parameter.Value = fields[3];
            return QStringList{QLatin1String(parameter.Keyword) + fields[3]};
        }
    }
    return std::nullopt;
}
